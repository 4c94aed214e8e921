/*
 * Keeps the device's properties as process-wide values that start from defaults and can be
 * overwritten, instead of asking a real device. Getters return copies, so callers hold nothing
 * that a later setter could change. The API level is atomic, the other device facts share one
 * mutex, and the analytics facts have a mutex of their own. Two lookup functions answer by Java
 * class and field name from the same values, and Reset restores the defaults everywhere.
 */
#include "engine/core/DeviceFacts.h"

#include <atomic>
#include <mutex>

#include "engine/base/Exceptions.h"

namespace Engine::DeviceFacts {

namespace {
// Atomic rather than guarded by g_mutex, so it can be read whether or not that lock is held.
std::atomic<std::int32_t> g_apiLevel{kDefaultAndroidApiLevel};
// Guards both texts and the Hardware record. It is not recursive: code holding it must not call a
// getter or setter that locks it again.
std::mutex g_mutex;
// The text is built on first use, so it is ready even for callers running during static
// initialisation. Use the returned reference only while holding g_mutex.
std::string& OperatingSystemText() {
  static std::string text = kDefaultOperatingSystem;
  return text;
}
std::string& DeviceModelText() {
  static std::string text;
  return text;
}

// The initialisers are the defaults, and Reset assigns a fresh Hardware, so a field added here is
// reset without further code. Going by the setters, the frequency is in megahertz and the memory
// sizes are in megabytes.
struct Hardware {
  std::int32_t processorCount = 8;
  std::int32_t processorFrequency = 2400;
  std::int32_t systemMemorySize = 8192;
  std::int32_t graphicsMemorySize = 2048;
  std::int32_t graphicsShaderLevel = 50;
  std::int32_t maxTextureSize = 8192;
  std::string graphicsDeviceVersion = "OpenGL ES 3.2";
  std::string graphicsDeviceName = "Mali-G710";
  std::optional<std::string> manufacturer = "Google";
  bool bridgeReadFails = false;
};
Hardware& HardwareFacts() {
  static Hardware facts;
  return facts;
}
// Takes a pointer to the wanted member, so one function serves every field:
// Read(&Hardware::processorCount) gives 8 until it is set. The copy returned is made before the
// lock is released.
template <class T>
T Read(T Hardware::*member) {
  std::lock_guard lock(g_mutex);
  return HardwareFacts().*member;
}
// T is deduced from both arguments, which must therefore agree exactly; a string literal for a
// std::string member does not compile.
template <class T>
void Write(T Hardware::*member, T value) {
  std::lock_guard lock(g_mutex);
  HardwareFacts().*member = std::move(value);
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

// Relaxed order is enough for a lone number, but it promises nothing about the order in which
// other facts become visible.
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

std::int32_t ProcessorCount() { return Read(&Hardware::processorCount); }
void SetProcessorCount(std::int32_t cores) { Write(&Hardware::processorCount, cores); }
std::int32_t ProcessorFrequency() { return Read(&Hardware::processorFrequency); }
void SetProcessorFrequency(std::int32_t megahertz) { Write(&Hardware::processorFrequency, megahertz); }
std::int32_t SystemMemorySize() { return Read(&Hardware::systemMemorySize); }
void SetSystemMemorySize(std::int32_t megabytes) { Write(&Hardware::systemMemorySize, megabytes); }
std::int32_t GraphicsMemorySize() { return Read(&Hardware::graphicsMemorySize); }
void SetGraphicsMemorySize(std::int32_t megabytes) { Write(&Hardware::graphicsMemorySize, megabytes); }
std::int32_t GraphicsShaderLevel() { return Read(&Hardware::graphicsShaderLevel); }
void SetGraphicsShaderLevel(std::int32_t level) { Write(&Hardware::graphicsShaderLevel, level); }
std::int32_t MaxTextureSize() { return Read(&Hardware::maxTextureSize); }
void SetMaxTextureSize(std::int32_t pixels) { Write(&Hardware::maxTextureSize, pixels); }
std::string GraphicsDeviceVersion() { return Read(&Hardware::graphicsDeviceVersion); }
void SetGraphicsDeviceVersion(std::string text) { Write(&Hardware::graphicsDeviceVersion, std::move(text)); }
std::string GraphicsDeviceName() { return Read(&Hardware::graphicsDeviceName); }
void SetGraphicsDeviceName(std::string name) { Write(&Hardware::graphicsDeviceName, std::move(name)); }

// The failure switch is tested before the names, so while it is on even an unknown field reports a
// failed read. An empty optional is a successful answer without a manufacturer, distinct from the
// exceptions.
std::optional<std::string> ReadStaticStringField(std::string_view className, std::string_view fieldName) {
  std::lock_guard lock(g_mutex);
  // Uses the record directly, because Read would lock g_mutex a second time.
  const auto& facts = HardwareFacts();
  if (facts.bridgeReadFails) throw Exception("The platform bridge could not read " + std::string(className) + "." +
                                             std::string(fieldName) + ".");
  if (className == "android.os.Build" && fieldName == "MANUFACTURER") return facts.manufacturer;
  throw Exception("The platform bridge knows no field " + std::string(fieldName) + " of " + std::string(className) +
                  ".");
}
std::int32_t ReadStaticIntField(std::string_view className, std::string_view fieldName) {
  {
    // The lock covers just the switch; the API level below does not need it.
    std::lock_guard lock(g_mutex);
    if (HardwareFacts().bridgeReadFails)
      throw Exception("The platform bridge could not read " + std::string(className) + "." + std::string(fieldName) + ".");
  }
  // Answers from the same atomic as AndroidApiLevel, so SetAndroidApiLevel changes both.
  if (className == "android.os.Build$VERSION" && fieldName == "SDK_INT") return AndroidApiLevel();
  throw Exception("The platform bridge knows no field " + std::string(fieldName) + " of " + std::string(className) + ".");
}
void SetManufacturer(std::optional<std::string> manufacturer) { Write(&Hardware::manufacturer, std::move(manufacturer)); }
void SetBridgeReadFails(bool fails) { Write(&Hardware::bridgeReadFails, fails); }

void Reset() {
  {
    // This scope must end before the setters below, which lock g_mutex themselves. The reset is
    // done in steps, so another thread may briefly see some facts restored and others not.
    std::lock_guard lock(g_mutex);
    HardwareFacts() = Hardware{};
  }
  SetAndroidApiLevel(kDefaultAndroidApiLevel);
  SetOperatingSystem(kDefaultOperatingSystem);
  SetDeviceModel("");
  ResetAnalyticsFacts();
}

// ---- Facts the analytics client reports ---------------------------------------------------------

namespace {
// As with Hardware, the initialisers double as the reset values; both identifiers start empty.
struct AnalyticsFacts {
  std::string applicationIdentifier = kDefaultApplicationIdentifier;
  std::string processorType = kDefaultProcessorType;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string vendorIdentifier;
  std::string advertisingIdentifier;
  bool advertisingTrackingEnabled = true;
};
// Separate from g_mutex, so the two groups of facts do not wait for each other. No function here
// holds both at once, which rules out a deadlock between them.
std::mutex g_analyticsMutex;
AnalyticsFacts& Analytics() {
  static AnalyticsFacts facts;
  return facts;
}
// The counterpart of Read for this group, copying the member under the analytics lock.
template <class T>
T ReadAnalytics(T AnalyticsFacts::*member) {
  std::lock_guard lock(g_analyticsMutex);
  return Analytics().*member;
}
// The value is moved in under the lock, so a reader sees the old text or the new one, never a
// mixture.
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
// Changes the flag alone: the advertising identifier stays readable after tracking is switched
// off.
void SetAdvertisingTrackingEnabled(bool enabled) {
  WriteAnalytics(&AnalyticsFacts::advertisingTrackingEnabled, enabled);
}

// Restores this group only and can be called by itself; Reset calls it last, with no lock held.
void ResetAnalyticsFacts() {
  std::lock_guard lock(g_analyticsMutex);
  Analytics() = AnalyticsFacts{};
}

}  // namespace Engine::DeviceFacts
