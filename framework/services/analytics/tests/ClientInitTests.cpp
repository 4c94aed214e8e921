#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "framework/services/analytics/events/ClientInit.h"
#include "framework/services/analytics/tests/AnalyticsTestSupport.h"

namespace Orvex::Analytics {
namespace {

using Engine::DeviceFacts::SystemLanguage;
using PharloEvents::ClientInit;
using Testing::E;
using Testing::Line;
using Testing::W;

class ClientInitTest : public Testing::AnalyticsFixture {
 protected:
  ClientInitTest() {
    namespace Facts = Engine::DeviceFacts;
    Facts::SetDeviceModel("Pixel 7");
    Facts::SetApplicationIdentifier("com.quorvane.gridiron");
    Facts::SetProcessorType("ARMv8");
    Facts::SetProcessorCount(6);
    Facts::SetSystemMemorySize(7680);
    Facts::SetLanguage(SystemLanguage::German);
    Facts::SetOperatingSystem("Android OS 13 / API-33");
    Facts::SetVendorIdentifier("vendor-on-ios-only");
    Facts::SetAdvertisingIdentifier("38400000-8cf0-11bd-b23e-10b96e40000d");
    Facts::SetAdvertisingTrackingEnabled(false);
    Engine::Screen::SetSize(1080, 2340);
    Engine::Application::SetVersion("3.2.1");
  }

  bool PumpUntilQueued(size_t count = 1) {
    return engine.PumpUntil([&] { return client->Queued().size() >= count; });
  }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2026, 5, 1, 9),
                                  5 * 3600 + 45 * 60};
};

TEST_F(ClientInitTest, UnsetFieldsTakeTheDevicesValues) {
  ClientInit event;
  event.Queue();
  ASSERT_TRUE(PumpUntilQueued());
  EXPECT_EQ(OnlyQueued("client_init"),
            "{\"advertising_tracking_enabled\":false,\"bundle_id\":\"com.quorvane.gridiron\","
            "\"client_game_version\":\"3.2.1\",\"client_module_version\":\"1.4.2.0-headless\","
            "\"device_architecture\":\"ARMv8\",\"device_display_height\":2340,\"device_display_width\":1080,"
            "\"device_id\":\"38400000-8cf0-11bd-b23e-10b96e40000d\",\"device_language\":\"de\","
            "\"device_name\":\"Pixel 7\",\"device_nr_cores\":6,\"device_ram\":7680,"
            "\"os_version\":\"Android OS 13 / API-33\",\"platform\":\"android\",\"timezone\":\"GMT+05:45\"}");
  EXPECT_TRUE(lines.empty());  // no field of "client_init" is checked
}

TEST_F(ClientInitTest, FieldsTheCallerSetAreKept) {
  ClientInit event;
  event.DeviceName("My phone");
  event.AdvertisingTrackingEnabled(true);
  event.DeviceId("caller-id");
  event.Timezone("GMT+01:00");
  event.Queue();
  // Nothing left to ask the platform: queued at once.
  const std::string json = OnlyQueued("client_init");
  EXPECT_NE(json.find("\"advertising_tracking_enabled\":true"), std::string::npos) << json;
  EXPECT_NE(json.find("\"device_id\":\"caller-id\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"device_name\":\"My phone\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"timezone\":\"GMT+01:00\""), std::string::npos) << json;
  EXPECT_TRUE(lines.empty());
}

TEST_F(ClientInitTest, QueuedOnlyAfterBothAnswersWithTextSetInBetween) {
  ClientInit event;
  event.Queue();
  EXPECT_TRUE(client->Queued().empty());
  EXPECT_FALSE(event.IsAdvertisingTrackingEnabledSet());

  // The first answer arrives on the main thread; the fill then asks for the identifier.
  ASSERT_TRUE(engine.PumpUntil([&] { return event.IsAdvertisingTrackingEnabledSet(); }));
  EXPECT_TRUE(client->Queued().empty());
  EXPECT_FALSE(event.IsDeviceIdSet());

  event.VendorId("set-while-waiting");
  event.DeviceName("renamed");
  ASSERT_TRUE(PumpUntilQueued());
  const std::string json = OnlyQueued("client_init");
  EXPECT_NE(json.find("\"vendor_id\":\"set-while-waiting\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"device_name\":\"renamed\""), std::string::npos) << json;
  EXPECT_EQ(lines, std::vector<Line>{W("Field 'DeviceName' was already set, overwriting")});
}

TEST_F(ClientInitTest, TheEventIsSentEvenWhenTheRecordIsGoneBeforeTheAnswers) {
  {
    ClientInit event;
    event.Queue();
  }
  ASSERT_TRUE(PumpUntilQueued());
  EXPECT_NE(OnlyQueued("client_init").find("\"device_id\":\"38400000"), std::string::npos);
}

TEST_F(ClientInitTest, APlatformWithoutAdvertisingIdIsAskedOnceAndTheEventGoesWithoutIt) {
  Engine::DeviceFacts::SetAdvertisingIdentifier("");
  ClientInit event;
  event.Queue();
  ASSERT_TRUE(PumpUntilQueued());
  engine.RunFrames(30);  // a fill that kept asking would queue again or log again
  const std::string json = OnlyQueued("client_init");
  EXPECT_EQ(json.find("device_id"), std::string::npos) << json;
  EXPECT_FALSE(event.IsDeviceIdSet());
  EXPECT_EQ(lines, std::vector<Line>{E("Field 'DeviceId' is required, it cannot be set as empty string. Empty "
                                       "string values are omitted from transmission")});
}

TEST_F(ClientInitTest, EmptyDeviceValuesLeaveOptionalFieldsUnsetAndRequiredOnesRefused) {
  Engine::DeviceFacts::SetDeviceModel("");
  Engine::DeviceFacts::SetProcessorType("");
  ClientInit event;
  event.Queue();
  ASSERT_TRUE(PumpUntilQueued());
  const std::string json = OnlyQueued("client_init");
  EXPECT_EQ(json.find("device_name"), std::string::npos) << json;
  EXPECT_EQ(json.find("device_architecture"), std::string::npos) << json;
  EXPECT_EQ(json.find("vendor_id"), std::string::npos) << json;  // not iOS
  // The immediate defaults run at every pass of the fill: one per answer and the first.
  const Line refused =
      E("Field 'DeviceName' is required, it cannot be set as empty string. Empty string values are "
        "omitted from transmission");
  EXPECT_EQ(lines, (std::vector<Line>{refused, refused, refused}));
}

TEST_F(ClientInitTest, OnIosTheVendorIdentifierAndPlatformAreSent) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  ClientInit event;
  event.Queue();
  ASSERT_TRUE(PumpUntilQueued());
  const std::string json = OnlyQueued("client_init");
  EXPECT_NE(json.find("\"platform\":\"ios\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"vendor_id\":\"vendor-on-ios-only\""), std::string::npos) << json;
}

TEST(ClientInitTextTest, TimezoneTextFromTheLocalOffset) {
  const struct {
    std::int64_t offsetSeconds;
    const char* text;
  } cases[] = {
      {5 * 3600 + 45 * 60, "GMT+05:45"},
      {-30 * 60, "GMT-00:30"},
      {0, "GMT+00:00"},
      {-(3 * 3600 + 30 * 60), "GMT-03:30"},
      {14 * 3600, "GMT+14:00"},
      {-12 * 3600, "GMT-12:00"},
      {3600 + 59, "GMT+01:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ClientInit::TimezoneText(c.offsetSeconds), c.text) << c.offsetSeconds;
}

TEST(ClientInitTextTest, DeviceLanguageCodeFromTheSystemLanguage) {
  const struct {
    SystemLanguage language;
    const char* code;
  } cases[] = {
      {SystemLanguage::Afrikaans, "af"},
      {SystemLanguage::English, "en"},
      {SystemLanguage::German, "de"},
      {SystemLanguage::Chinese, "zh"},
      {SystemLanguage::ChineseSimplified, "zh"},
      {SystemLanguage::ChineseTraditional, "zh"},
      {SystemLanguage::Vietnamese, "vi"},
      {SystemLanguage::Unknown, "--"},
      {static_cast<SystemLanguage>(43), "??"},
      {static_cast<SystemLanguage>(-1), "??"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClientInit::DeviceLanguageCode(c.language), c.code) << static_cast<int>(c.language);
}

}  // namespace
}  // namespace Orvex::Analytics
