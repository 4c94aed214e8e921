/*
 * Checks the Android API level and the free disk space reported by the device helpers, on Android
 * and where the facts are unavailable. The tests change process-wide device facts and the engine's
 * platform, then call the helpers and compare. Facts are reset after each test so that values set
 * in one do not reach the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/DeviceFacts.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/platform/DeviceInfo.h"

using namespace Orvex::Core::Extensions;
using Engine::RuntimePlatform;

namespace {

// The value the helper returns when the space cannot be read. Being the largest value, it passes a
// check of the form "at least this much is free".
constexpr std::int64_t kUnknownSpace = std::numeric_limits<std::int64_t>::max();

class DeviceInfoTest : public ::testing::Test {
 protected:
  // Runs after the test body, so the engine harness local to the body is already gone when the
  // facts are reset.
  ~DeviceInfoTest() override { Engine::DeviceFacts::Reset(); }
};

}  // namespace

TEST_F(DeviceInfoTest, TheApiLevelIsTheDevicesFactOnAndroidAndZeroElsewhere) {
  Engine::Testing::EngineHarness engine;
  EXPECT_EQ(Engine::DeviceFacts::AndroidApiLevel(), 34);
  EXPECT_EQ(Engine::DeviceFacts::OperatingSystem(), "Android OS 14 / API-34");

  struct Case {
    RuntimePlatform platform;
    std::int32_t fact;
    std::int32_t expected;
  };
  // The fact is set to a nonzero level in each row. The rows for other platforms must still give
  // 0, so the result depends on the platform and not just on the stored number.
  const Case cases[] = {
      {RuntimePlatform::Android, 34, 34},
      {RuntimePlatform::Android, 26, 26},
      {RuntimePlatform::IPhonePlayer, 34, 0},
      {RuntimePlatform::LinuxPlayer, 34, 0},
      {RuntimePlatform::WindowsEditor, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    Engine::Application::SetPlatform(c.platform);
    Engine::DeviceFacts::SetAndroidApiLevel(c.fact);
    EXPECT_EQ(GetAndroidSDKLevel(), c.expected);
  }

  // Overridden here so that the following Reset has something to undo; the API level was last left
  // at 30 by the loop.
  Engine::DeviceFacts::SetOperatingSystem("Android OS 10 / API-29");
  EXPECT_EQ(Engine::DeviceFacts::OperatingSystem(), "Android OS 10 / API-29");
  Engine::DeviceFacts::Reset();
  EXPECT_EQ(Engine::DeviceFacts::AndroidApiLevel(), Engine::DeviceFacts::kDefaultAndroidApiLevel);
  EXPECT_EQ(Engine::DeviceFacts::OperatingSystem(), Engine::DeviceFacts::kDefaultOperatingSystem);
}

TEST_F(DeviceInfoTest, FreeSpaceIsReadFromThePersistentFoldersFileSystemOnAndroid) {
  Engine::Testing::EngineHarness engine;
  const std::int64_t available = GetAvailableDiskSpace();
  // The free amount can change between the two calls, so it is compared with the capacity of the
  // file system and not with a second reading of free space.
  const auto space = std::filesystem::space(engine.PersistentPath());
  EXPECT_GT(available, 0);
  EXPECT_NE(available, kUnknownSpace);
  EXPECT_LE(static_cast<std::uintmax_t>(available), space.capacity);
}

TEST_F(DeviceInfoTest, FreeSpaceIsTheLargestValueWhereverItCannotBeRead) {
  {
    SCOPED_TRACE("not Android: no bridge");
    Engine::Testing::EngineHarness engine;
    Engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(GetAvailableDiskSpace(), kUnknownSpace);
  }
  {
    SCOPED_TRACE("the persistent folder is gone");
    Engine::RuntimeOptions options;
    // The process id keeps the folder apart from that of another test run on the same machine.
    options.persistentDataPath = (std::filesystem::temp_directory_path() / ("vnt-device-space-gone-" + std::to_string(::getpid()))).string();
    Engine::Testing::EngineHarness engine(options);
    // Deleted after the harness is built and before the query, so the engine still holds a path
    // whose folder no longer exists.
    std::filesystem::remove_all(options.persistentDataPath);
    EXPECT_EQ(GetAvailableDiskSpace(), kUnknownSpace);
  }
  {
    SCOPED_TRACE("no engine");
    // The harnesses above end with their blocks, so no runtime may be left here. Otherwise this
    // part would measure a running engine and not its absence.
    ASSERT_FALSE(Engine::Runtime::Exists());
    EXPECT_EQ(GetAvailableDiskSpace(), kUnknownSpace);
  }
}
