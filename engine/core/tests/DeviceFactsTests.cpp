/*
 * Checks that device values read back as they were set, that Android build fields read by class
 * and field name give a value, come back empty or throw, and that a reset restores the defaults.
 * The values are static and so shared by all tests in the process; the fixture therefore resets
 * them as each test ends, and a test may leave them changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/DeviceFacts.h"

namespace Engine {
namespace {

class DeviceFactsTest : public ::testing::Test {
 protected:
  ~DeviceFactsTest() override { DeviceFacts::Reset(); }
};

TEST_F(DeviceFactsTest, TheBridgeReadsTheBuildsMakerAndFailsAsTheRealOneCan) {
  EXPECT_EQ(DeviceFacts::ReadStaticStringField("android.os.Build", "MANUFACTURER"), "Google");
  // No maker is still a successful read, with an empty result; a class or field name that is not
  // known throws instead.
  DeviceFacts::SetManufacturer(std::nullopt);
  EXPECT_EQ(DeviceFacts::ReadStaticStringField("android.os.Build", "MANUFACTURER"), std::nullopt);
  EXPECT_THROW(DeviceFacts::ReadStaticStringField("android.os.Build", "MODEL"), Exception);
  EXPECT_THROW(DeviceFacts::ReadStaticStringField("android.os.Builds", "MANUFACTURER"), Exception);
  DeviceFacts::SetManufacturer("Samsung");
  DeviceFacts::SetAndroidApiLevel(30);
  EXPECT_EQ(DeviceFacts::ReadStaticIntField("android.os.Build$VERSION", "SDK_INT"), 30);
  EXPECT_THROW(DeviceFacts::ReadStaticIntField("android.os.Build$VERSION", "RELEASE"), Exception);
  // The switch covers string and integer fields alike, so the two reads that have just given
  // values now throw.
  DeviceFacts::SetBridgeReadFails(true);
  EXPECT_THROW(DeviceFacts::ReadStaticStringField("android.os.Build", "MANUFACTURER"), Exception);
  EXPECT_THROW(DeviceFacts::ReadStaticIntField("android.os.Build$VERSION", "SDK_INT"), Exception);
}

TEST_F(DeviceFactsTest, HardwareFactsAreSettableAndResetToAMidRangePhone) {
  DeviceFacts::SetProcessorCount(3);
  DeviceFacts::SetSystemMemorySize(3999);
  DeviceFacts::SetGraphicsDeviceVersion("Vulkan 1.3.0");
  DeviceFacts::SetManufacturer("Bluboo");
  DeviceFacts::SetBridgeReadFails(true);
  EXPECT_EQ(DeviceFacts::ProcessorCount(), 3);
  EXPECT_EQ(DeviceFacts::SystemMemorySize(), 3999);
  EXPECT_EQ(DeviceFacts::GraphicsDeviceVersion(), "Vulkan 1.3.0");
  // The reset must clear the failure switch too, or the manufacturer read at the end would throw.
  DeviceFacts::Reset();
  EXPECT_EQ(DeviceFacts::ProcessorCount(), 8);
  EXPECT_EQ(DeviceFacts::ProcessorFrequency(), 2400);
  EXPECT_EQ(DeviceFacts::SystemMemorySize(), 8192);
  EXPECT_EQ(DeviceFacts::GraphicsMemorySize(), 2048);
  EXPECT_EQ(DeviceFacts::GraphicsShaderLevel(), 50);
  EXPECT_EQ(DeviceFacts::MaxTextureSize(), 8192);
  EXPECT_EQ(DeviceFacts::GraphicsDeviceVersion(), "OpenGL ES 3.2");
  EXPECT_EQ(DeviceFacts::GraphicsDeviceName(), "Mali-G710");
  EXPECT_EQ(DeviceFacts::ReadStaticStringField("android.os.Build", "MANUFACTURER"), "Google");
}

}  // namespace
}  // namespace Engine
