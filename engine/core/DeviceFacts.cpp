#include "engine/core/DeviceFacts.h"

#include <atomic>
#include <mutex>

namespace Engine::DeviceFacts {

namespace {
std::atomic<std::int32_t> g_apiLevel{kDefaultAndroidApiLevel};
std::mutex g_mutex;
std::string& OperatingSystemText() {
  static std::string text = kDefaultOperatingSystem;
  return text;
}
std::string& DeviceModelText() {
  static std::string text;
  return text;
}
}  // namespace

std::string DeviceModel() {
  std::lock_guard lock(g_mutex);
  return DeviceModelText();
}

void SetDeviceModel(std::string model) {
  std::lock_guard lock(g_mutex);
  DeviceModelText() = std::move(model);
}

std::int32_t AndroidApiLevel() { return g_apiLevel.load(std::memory_order_relaxed); }

void SetAndroidApiLevel(std::int32_t level) { g_apiLevel.store(level, std::memory_order_relaxed); }

std::string OperatingSystem() {
  std::lock_guard lock(g_mutex);
  return OperatingSystemText();
}

void SetOperatingSystem(std::string text) {
  std::lock_guard lock(g_mutex);
  OperatingSystemText() = std::move(text);
}

void Reset() {
  SetAndroidApiLevel(kDefaultAndroidApiLevel);
  SetOperatingSystem(kDefaultOperatingSystem);
  SetDeviceModel("");
  ResetAnalyticsFacts();
}

// ---- Facts the analytics client reports ---------------------------------------------------------

namespace {
struct AnalyticsFacts {
  std::string applicationIdentifier = kDefaultApplicationIdentifier;
  std::string processorType = kDefaultProcessorType;
  std::int32_t processorCount = kDefaultProcessorCount;
  std::int32_t systemMemorySize = kDefaultSystemMemorySize;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string vendorIdentifier;
  std::string advertisingIdentifier;
  bool advertisingTrackingEnabled = true;
};
std::mutex g_analyticsMutex;
AnalyticsFacts& Analytics() {
  static AnalyticsFacts facts;
  return facts;
}
template <class T>
T ReadAnalytics(T AnalyticsFacts::*member) {
  std::lock_guard lock(g_analyticsMutex);
  return Analytics().*member;
}
template <class T>
void WriteAnalytics(T AnalyticsFacts::*member, T value) {
  std::lock_guard lock(g_analyticsMutex);
  Analytics().*member = std::move(value);
}
}  // namespace

std::string ApplicationIdentifier() { return ReadAnalytics(&AnalyticsFacts::applicationIdentifier); }
void SetApplicationIdentifier(std::string identifier) {
  WriteAnalytics(&AnalyticsFacts::applicationIdentifier, std::move(identifier));
}
std::string ProcessorType() { return ReadAnalytics(&AnalyticsFacts::processorType); }
void SetProcessorType(std::string type) { WriteAnalytics(&AnalyticsFacts::processorType, std::move(type)); }
std::int32_t ProcessorCount() { return ReadAnalytics(&AnalyticsFacts::processorCount); }
void SetProcessorCount(std::int32_t count) { WriteAnalytics(&AnalyticsFacts::processorCount, count); }
std::int32_t SystemMemorySize() { return ReadAnalytics(&AnalyticsFacts::systemMemorySize); }
void SetSystemMemorySize(std::int32_t megabytes) { WriteAnalytics(&AnalyticsFacts::systemMemorySize, megabytes); }
SystemLanguage Language() { return ReadAnalytics(&AnalyticsFacts::systemLanguage); }
void SetLanguage(SystemLanguage language) { WriteAnalytics(&AnalyticsFacts::systemLanguage, language); }
std::string VendorIdentifier() { return ReadAnalytics(&AnalyticsFacts::vendorIdentifier); }
void SetVendorIdentifier(std::string identifier) {
  WriteAnalytics(&AnalyticsFacts::vendorIdentifier, std::move(identifier));
}
std::string AdvertisingIdentifier() { return ReadAnalytics(&AnalyticsFacts::advertisingIdentifier); }
void SetAdvertisingIdentifier(std::string identifier) {
  WriteAnalytics(&AnalyticsFacts::advertisingIdentifier, std::move(identifier));
}
bool AdvertisingTrackingEnabled() { return ReadAnalytics(&AnalyticsFacts::advertisingTrackingEnabled); }
void SetAdvertisingTrackingEnabled(bool enabled) {
  WriteAnalytics(&AnalyticsFacts::advertisingTrackingEnabled, enabled);
}

void ResetAnalyticsFacts() {
  std::lock_guard lock(g_analyticsMutex);
  Analytics() = AnalyticsFacts{};
}

}  // namespace Engine::DeviceFacts
