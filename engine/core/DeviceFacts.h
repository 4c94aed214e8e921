#pragma once
// Device facts: what the phone's operating system reports about itself. There is no phone here, so
// these are values the host (and tests) set; they start as a current Android device's.
//
//   Engine::DeviceFacts::AndroidApiLevel()          // 34
//   Engine::DeviceFacts::SetAndroidApiLevel(29);    // a test on an older device
//
// Process-wide and independent of the running engine. Thread-safe.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::DeviceFacts {

inline constexpr std::int32_t kDefaultAndroidApiLevel = 34;
inline constexpr const char* kDefaultOperatingSystem = "Android OS 14 / API-34";

// The Android API level (the operating system's SDK_INT).
std::int32_t AndroidApiLevel();
void SetAndroidApiLevel(std::int32_t level);

// The operating system's name and version, as the platform reports it.
std::string OperatingSystem();
void SetOperatingSystem(std::string text);

// The device's model name (SystemInfo's device model), e.g. "motorola moto g(60)"; "" by default.
std::string DeviceModel();
void SetDeviceModel(std::string model);

// ---- Facts the analytics client reports ("client_init") ------------------------------------------
// The defaults describe the same current Android phone as the facts above.

// The platform's list of system languages.
enum class SystemLanguage : int {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
  Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
  Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
  Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
  Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
  Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

inline constexpr const char* kDefaultApplicationIdentifier = "com.quorvane.vnt";
inline constexpr const char* kDefaultProcessorType = "ARM64 FP ASIMD AES";

// The application's identifier (the Android package name).
std::string ApplicationIdentifier();
void SetApplicationIdentifier(std::string identifier);

// The processor type description, e.g. "ARM64 FP ASIMD AES".
std::string ProcessorType();
void SetProcessorType(std::string type);

// The processor's core count and the system memory come from the hardware block below.

// The language the user chose for the system; English by default. Tests may set values beyond the
// list (a newer platform's language).
SystemLanguage Language();
void SetLanguage(SystemLanguage language);

// The vendor identifier of the other phone platform (iOS); "" by default, as on Android.
std::string VendorIdentifier();
void SetVendorIdentifier(std::string identifier);

// The advertising identifier and whether the user allows advertising tracking. On the phone both
// are slow platform queries: callers ask on a worker thread. "" (no identifier) and true by default.
std::string AdvertisingIdentifier();
void SetAdvertisingIdentifier(std::string identifier);
bool AdvertisingTrackingEnabled();
void SetAdvertisingTrackingEnabled(bool enabled);

// The facts of this block back to their defaults (Reset does this too).
void ResetAnalyticsFacts();
// ---- Processor, memory and graphics (what the system information reports) --------------------
// Defaults: a current mid-range phone (8 cores at 2400 MHz, 8192 MB, 2048 MB of graphics memory,
// shader level 50, 8192-pixel textures, "OpenGL ES 3.2" on a "Mali-G710").
std::int32_t ProcessorCount();
void SetProcessorCount(std::int32_t cores);
// MHz.
std::int32_t ProcessorFrequency();
void SetProcessorFrequency(std::int32_t megahertz);
// MB.
std::int32_t SystemMemorySize();
void SetSystemMemorySize(std::int32_t megabytes);
// MB.
std::int32_t GraphicsMemorySize();
void SetGraphicsMemorySize(std::int32_t megabytes);
std::int32_t GraphicsShaderLevel();
void SetGraphicsShaderLevel(std::int32_t level);
// The largest texture side in pixels.
std::int32_t MaxTextureSize();
void SetMaxTextureSize(std::int32_t pixels);
// The graphics API and its version as text ("OpenGL ES 3.2 V@0502.0", "Vulkan 1.3.0"); "" for none.
std::string GraphicsDeviceVersion();
void SetGraphicsDeviceVersion(std::string text);
// The graphics processor's name; "" for none.
std::string GraphicsDeviceName();
void SetGraphicsDeviceName(std::string name);

// ---- The phone platform's build constants, through the bridge to its classes -----------------
// Reads a static text field of a platform class; the bridge knows "android.os.Build" "MANUFACTURER"
// (default "Google"). std::nullopt is a field that holds no text. Throws Engine::Exception when the
// bridge fails (SetBridgeReadFails) or knows no such class or field, as a read through the real
// bridge can.
std::optional<std::string> ReadStaticStringField(std::string_view className, std::string_view fieldName);
// Reads a static int field of a platform class; the bridge knows "android.os.Build$VERSION" "SDK_INT"
// (the API level above). Fails as ReadStaticStringField does.
std::int32_t ReadStaticIntField(std::string_view className, std::string_view fieldName);
void SetManufacturer(std::optional<std::string> manufacturer);
void SetBridgeReadFails(bool fails);

// Every fact back to its default.
void Reset();

}  // namespace Engine::DeviceFacts
