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
}

}  // namespace Engine::DeviceFacts
