#pragma once
// The "client_init" event: the device and build the session runs on. No field is checked; instead
// Fill gives every unset field the device's value through its setter, in field order, so an empty
// optional value leaves its field unset and an empty required one logs the setter's error:
// `BundleId` the application identifier, `ClientGameVersion` the application version,
// `ClientModuleVersion` PharloDefaults::ClientModuleVersion(), `DeviceArchitecture` the processor
// type, the display height and width in pixels, `DeviceLanguage` DeviceLanguageCode(the system
// language), `DeviceName` the device model, `DeviceNrCores` and `DeviceRam` (megabytes),
// `OsVersion` the operating system, `Platform` PharloDefaults::Platform(), `Timezone`
// TimezoneText(the local offset now), `VendorId` the vendor identifier on iOS (elsewhere "", so it
// stays unset). Then, while `AdvertisingTrackingEnabled` and `DeviceId` are unset, it asks the
// platform for them in turn (each once per record) on a worker; each answer is stored on the main
// thread and Fill runs again. So the event's text is built only once both answers have arrived, and
// setters called in between still reach it.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `AdvertisingTrackingEnabled` "advertising_tracking_enabled" boolean
//   `BundleId`                   "bundle_id"                    required text
//   `ClientGameVersion`          "client_game_version"          optional text
//   `ClientModuleVersion`        "client_module_version"        required text
//   `DeviceArchitecture`         "device_architecture"          optional text
//   `DeviceDisplayHeight`        "device_display_height"        double
//   `DeviceDisplayWidth`         "device_display_width"         double
//   `DeviceId`                   "device_id"                    required text
//   `DeviceLanguage`             "device_language"              optional text
//   `DeviceName`                 "device_name"                  required text
//   `DeviceNrCores`              "device_nr_cores"              32-bit integer
//   `DeviceRam`                  "device_ram"                   64-bit integer
//   `OsVersion`                  "os_version"                   optional text
//   `Platform`                   "platform"                     required text
//   `Timezone`                   "timezone"                     required text
//   `VendorId`                   "vendor_id"                    optional text
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DeviceFacts.h"
#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class ClientInit : public PharloEvent {
 public:
  ClientInit();

  // The device language as the event writes it: a two-letter ISO 639-1 code (both Chinese scripts
  // "zh"), "--" for an unknown language, "??" for a value beyond the platform's list.
  static std::string DeviceLanguageCode(Engine::DeviceFacts::SystemLanguage language);
  // "GMT+05:45": the sign ("+" for zero or more), then hours and minutes of the absolute offset.
  static std::string TimezoneText(std::int64_t offsetSeconds);

  bool AdvertisingTrackingEnabled() const { return Get<bool>(kAdvertisingTrackingEnabled); }
  void AdvertisingTrackingEnabled(bool value) { SetValue(kAdvertisingTrackingEnabled, value); }
  bool IsAdvertisingTrackingEnabledSet() const { return IsSet(kAdvertisingTrackingEnabled); }

  const std::string& BundleId() const { return Get<std::string>(kBundleId); }
  void BundleId(std::optional<std::string> value) { SetText(kBundleId, std::move(value)); }
  bool IsBundleIdSet() const { return IsSet(kBundleId); }

  const std::string& ClientGameVersion() const { return Get<std::string>(kClientGameVersion); }
  void ClientGameVersion(std::optional<std::string> value) { SetText(kClientGameVersion, std::move(value)); }
  bool IsClientGameVersionSet() const { return IsSet(kClientGameVersion); }

  const std::string& ClientModuleVersion() const { return Get<std::string>(kClientModuleVersion); }
  void ClientModuleVersion(std::optional<std::string> value) { SetText(kClientModuleVersion, std::move(value)); }
  bool IsClientModuleVersionSet() const { return IsSet(kClientModuleVersion); }

  const std::string& DeviceArchitecture() const { return Get<std::string>(kDeviceArchitecture); }
  void DeviceArchitecture(std::optional<std::string> value) { SetText(kDeviceArchitecture, std::move(value)); }
  bool IsDeviceArchitectureSet() const { return IsSet(kDeviceArchitecture); }

  double DeviceDisplayHeight() const { return Get<double>(kDeviceDisplayHeight); }
  void DeviceDisplayHeight(double value) { SetValue(kDeviceDisplayHeight, value); }
  bool IsDeviceDisplayHeightSet() const { return IsSet(kDeviceDisplayHeight); }

  double DeviceDisplayWidth() const { return Get<double>(kDeviceDisplayWidth); }
  void DeviceDisplayWidth(double value) { SetValue(kDeviceDisplayWidth, value); }
  bool IsDeviceDisplayWidthSet() const { return IsSet(kDeviceDisplayWidth); }

  const std::string& DeviceId() const { return Get<std::string>(kDeviceId); }
  void DeviceId(std::optional<std::string> value) { SetText(kDeviceId, std::move(value)); }
  bool IsDeviceIdSet() const { return IsSet(kDeviceId); }

  const std::string& DeviceLanguage() const { return Get<std::string>(kDeviceLanguage); }
  void DeviceLanguage(std::optional<std::string> value) { SetText(kDeviceLanguage, std::move(value)); }
  bool IsDeviceLanguageSet() const { return IsSet(kDeviceLanguage); }

  const std::string& DeviceName() const { return Get<std::string>(kDeviceName); }
  void DeviceName(std::optional<std::string> value) { SetText(kDeviceName, std::move(value)); }
  bool IsDeviceNameSet() const { return IsSet(kDeviceName); }

  std::int32_t DeviceNrCores() const { return Get<std::int32_t>(kDeviceNrCores); }
  void DeviceNrCores(std::int32_t value) { SetValue(kDeviceNrCores, value); }
  bool IsDeviceNrCoresSet() const { return IsSet(kDeviceNrCores); }

  std::int64_t DeviceRam() const { return Get<std::int64_t>(kDeviceRam); }
  void DeviceRam(std::int64_t value) { SetValue(kDeviceRam, value); }
  bool IsDeviceRamSet() const { return IsSet(kDeviceRam); }

  const std::string& OsVersion() const { return Get<std::string>(kOsVersion); }
  void OsVersion(std::optional<std::string> value) { SetText(kOsVersion, std::move(value)); }
  bool IsOsVersionSet() const { return IsSet(kOsVersion); }

  const std::string& Platform() const { return Get<std::string>(kPlatform); }
  void Platform(std::optional<std::string> value) { SetText(kPlatform, std::move(value)); }
  bool IsPlatformSet() const { return IsSet(kPlatform); }

  const std::string& Timezone() const { return Get<std::string>(kTimezone); }
  void Timezone(std::optional<std::string> value) { SetText(kTimezone, std::move(value)); }
  bool IsTimezoneSet() const { return IsSet(kTimezone); }

  const std::string& VendorId() const { return Get<std::string>(kVendorId); }
  void VendorId(std::optional<std::string> value) { SetText(kVendorId, std::move(value)); }
  bool IsVendorIdSet() const { return IsSet(kVendorId); }

 private:
  static const PharloEventSchema& Schema();
  static void FillWithDefaults(std::shared_ptr<PharloEventData> data, std::function<void()> continuation);

  enum Field : std::size_t {
    kAdvertisingTrackingEnabled,
    kBundleId,
    kClientGameVersion,
    kClientModuleVersion,
    kDeviceArchitecture,
    kDeviceDisplayHeight,
    kDeviceDisplayWidth,
    kDeviceId,
    kDeviceLanguage,
    kDeviceName,
    kDeviceNrCores,
    kDeviceRam,
    kOsVersion,
    kPlatform,
    kTimezone,
    kVendorId
  };
};

}  // namespace Orvex::Analytics::PharloEvents
