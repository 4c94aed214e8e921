#pragma once
// Device facts: what the phone's operating system reports about itself. There is no phone here, so
// these are values the host (and tests) set; they start as a current Android device's.
//
//   Engine::DeviceFacts::AndroidApiLevel()          // 34
//   Engine::DeviceFacts::SetAndroidApiLevel(29);    // a test on an older device
//
// Process-wide and independent of the running engine. Thread-safe.
#include <cstdint>
#include <string>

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

// Every fact back to its default.
void Reset();

}  // namespace Engine::DeviceFacts
