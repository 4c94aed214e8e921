/*
 * Defines the client_init record: its field table, its schema and a fill that completes unset
 * fields from the device. FillWithDefaults is written to be run again from the top: each pass
 * fills what is still unset, then either posts one platform query and returns, or finishes with
 * FillChecked. With two queries at most, one Fill takes up to three passes. What carries over
 * between passes is the shared data block, with its set flags and askedQueries bits, and the
 * continuation, which is moved along from pass to pass.
 */
#include "framework/services/analytics/events/ClientInit.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/async/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Screen.h"
#include "framework/services/analytics/PharloDefaults.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

// Rows must stay in the order of the Field enum, whose values index this table, the value vector
// and the set flags: kBundleId is 1 and means the second row. Each kind must also match the type
// that the field's getter reads. With the last two columns false and 0 throughout, FillChecked has
// nothing to warn about here.
constexpr PharloFieldInfo kFields[] = {
    {"AdvertisingTrackingEnabled", "advertising_tracking_enabled", PharloFieldKind::Boolean, false, false, 0},
    {"BundleId", "bundle_id", PharloFieldKind::Text, true, false, 0},
    {"ClientGameVersion", "client_game_version", PharloFieldKind::Text, false, false, 0},
    {"ClientModuleVersion", "client_module_version", PharloFieldKind::Text, true, false, 0},
    {"DeviceArchitecture", "device_architecture", PharloFieldKind::Text, false, false, 0},
    {"DeviceDisplayHeight", "device_display_height", PharloFieldKind::Double, false, false, 0},
    {"DeviceDisplayWidth", "device_display_width", PharloFieldKind::Double, false, false, 0},
    {"DeviceId", "device_id", PharloFieldKind::Text, true, false, 0},
    {"DeviceLanguage", "device_language", PharloFieldKind::Text, false, false, 0},
    {"DeviceName", "device_name", PharloFieldKind::Text, true, false, 0},
    {"DeviceNrCores", "device_nr_cores", PharloFieldKind::Int32, false, false, 0},
    {"DeviceRam", "device_ram", PharloFieldKind::Int64, false, false, 0},
    {"OsVersion", "os_version", PharloFieldKind::Text, false, false, 0},
    {"Platform", "platform", PharloFieldKind::Text, true, false, 0},
    {"Timezone", "timezone", PharloFieldKind::Text, true, false, 0},
    {"VendorId", "vendor_id", PharloFieldKind::Text, false, false, 0},
};

// Bits in askedQueries, so each query needs its own single bit.
constexpr std::uint32_t kAskedTracking = 1;
constexpr std::uint32_t kAskedDeviceId = 2;

// Two-letter codes in the order of the platform's language list.
constexpr const char* kLanguageCodes[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh",
};

}  // namespace

const PharloEventSchema& ClientInit::Schema() {
  // A static local, because every record and pending fill keeps a pointer to the schema.
  static const PharloEventSchema schema{"client_init", kFields, &ClientInit::FillWithDefaults};
  return schema;
}

ClientInit::ClientInit() : PharloEvent(Schema()) {}

std::string ClientInit::DeviceLanguageCode(Engine::DeviceFacts::SystemLanguage language) {
  const auto index = static_cast<int>(language);
  // Tested before the range check, so Unknown gives "--" whatever its number is.
  if (language == Engine::DeviceFacts::SystemLanguage::Unknown) return "--";
  // The table has 42 entries, indexed by the enum's number: 10 gives "en", 42 is already out of
  // range.
  if (index < 0 || index >= static_cast<int>(std::size(kLanguageCodes))) return "??";
  return kLanguageCodes[index];
}

std::string ClientInit::TimezoneText(std::int64_t offsetSeconds) {
  // Dividing the absolute value keeps the sign out of both parts: -12600 seconds are 210 minutes,
  // written GMT-03:30, where -210 % 60 would give -30. Seconds beyond a full minute are dropped.
  const std::int64_t minutes = std::llabs(offsetSeconds) / 60;
  char text[32];
  std::snprintf(text, sizeof text, "GMT%s%02lld:%02lld", offsetSeconds >= 0 ? "+" : "-",
                static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
  return text;
}

// The IsSet guards keep the caller's values and spare later passes the overwriting warning. A
// default that turns out empty is refused by SetText, so its field stays unset and is tried again
// on the next pass.
void ClientInit::FillWithDefaults(std::shared_ptr<PharloEventData> data, std::function<void()> continuation) {
  namespace Facts = Engine::DeviceFacts;
  auto& d = *data;
  const bool engineRuns = Engine::Runtime::Exists();
  if (!d.IsSet(kBundleId)) d.SetText(kBundleId, Facts::ApplicationIdentifier());
  // Without an engine the empty text is ignored, since this field is optional.
  if (!d.IsSet(kClientGameVersion)) d.SetText(kClientGameVersion, engineRuns ? Engine::Application::version() : "");
  if (!d.IsSet(kClientModuleVersion)) d.SetText(kClientModuleVersion, PharloDefaults::ClientModuleVersion());
  if (!d.IsSet(kDeviceArchitecture)) d.SetText(kDeviceArchitecture, Facts::ProcessorType());
  // The cast picks the variant's double alternative; an integer stored here would make Get<double>
  // throw. DeviceRam is cast to 64 bits for the same reason.
  if (!d.IsSet(kDeviceDisplayHeight)) d.SetValue(kDeviceDisplayHeight, static_cast<double>(Engine::Screen::height()));
  if (!d.IsSet(kDeviceDisplayWidth)) d.SetValue(kDeviceDisplayWidth, static_cast<double>(Engine::Screen::width()));
  if (!d.IsSet(kDeviceLanguage)) d.SetText(kDeviceLanguage, DeviceLanguageCode(Facts::Language()));
  if (!d.IsSet(kDeviceName)) d.SetText(kDeviceName, Facts::DeviceModel());
  if (!d.IsSet(kDeviceNrCores)) d.SetValue(kDeviceNrCores, Facts::ProcessorCount());
  if (!d.IsSet(kDeviceRam)) d.SetValue(kDeviceRam, static_cast<std::int64_t>(Facts::SystemMemorySize()));
  if (!d.IsSet(kOsVersion)) d.SetText(kOsVersion, Facts::OperatingSystem());
  if (!d.IsSet(kPlatform)) d.SetText(kPlatform, PharloDefaults::Platform());
  if (!d.IsSet(kTimezone)) d.SetText(kTimezone, TimezoneText(Engine::DeviceClock::LocalOffsetSeconds()));
  if (!d.IsSet(kVendorId)) {
    // The engine test comes first, so the platform is read only while an engine runs.
    const bool onIos = engineRuns && Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
    d.SetText(kVendorId, onIos ? Facts::VendorIdentifier() : "");
  }

  // The two platform queries answer on a worker; the answer goes through the setter on the main
  // thread and the fill runs again. Each is asked once per record: a platform without an
  // advertising identifier leaves DeviceId unset, and asking again would never end.
  if (!d.IsSet(kAdvertisingTrackingEnabled) && !(d.askedQueries & kAskedTracking)) {
    // Marked before posting, so the bit is in place when the next pass reads it, and while data
    // still owns the block. Once data is moved into the closure, this call must not touch d again.
    d.askedQueries |= kAskedTracking;
    // Both lambdas are mutable so that their captures can be moved onward; in a const closure
    // std::move would only copy them.
    Engine::WorkerPool::Post([data = std::move(data), continuation = std::move(continuation)]() mutable {
      const bool enabled = Facts::AdvertisingTrackingEnabled();
      Engine::MainThread::Post([data = std::move(data), continuation = std::move(continuation), enabled]() mutable {
        data->SetValue(kAdvertisingTrackingEnabled, enabled);
        // Starts again from the top; with tracking now set, this pass goes on to the DeviceId
        // query.
        FillWithDefaults(std::move(data), std::move(continuation));
      });
    });
    return;
  }
  // Reached only when tracking needs no query, so one fill asks for the two answers one after the
  // other.
  if (!d.IsSet(kDeviceId) && !(d.askedQueries & kAskedDeviceId)) {
    d.askedQueries |= kAskedDeviceId;
    Engine::WorkerPool::Post([data = std::move(data), continuation = std::move(continuation)]() mutable {
      std::string identifier = Facts::AdvertisingIdentifier();
      Engine::MainThread::Post([data = std::move(data), continuation = std::move(continuation),
                                identifier = std::move(identifier)]() mutable {
        // An empty identifier logs the setter's error and leaves the field unset; the asked bit
        // then lets the next pass go through to FillChecked.
        data->SetText(kDeviceId, std::move(identifier));
        FillWithDefaults(std::move(data), std::move(continuation));
      });
    });
    return;
  }
  // If the caller set both queried fields beforehand, this is reached on the first pass and the
  // continuation runs before Fill returns.
  FillChecked(data, continuation);
}

}  // namespace Orvex::Analytics::PharloEvents
