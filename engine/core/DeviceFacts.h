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
void SetManufacturer(std::optional<std::string> manufacturer);
void SetBridgeReadFails(bool fails);

// Every fact back to its default.
void Reset();

}  // namespace Engine::DeviceFacts
