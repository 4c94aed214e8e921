#include "framework/core/platform/DeviceInfo.h"

#include <filesystem>
#include <limits>

#include "engine/core/DeviceFacts.h"
#include "engine/core/Runtime.h"

namespace Orvex::Core::Extensions {

std::int32_t GetAndroidSDKLevel() {
  if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return 0;
  return Engine::DeviceFacts::AndroidApiLevel();
}

std::int64_t GetAvailableDiskSpace() noexcept {
  constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
  try {
    if (!Engine::Runtime::Exists() || Engine::Application::platform() != Engine::RuntimePlatform::Android)
      return kUnknown;
    std::error_code error;
    const auto space = std::filesystem::space(Engine::Application::persistentDataPath(), error);
    if (error || space.available == static_cast<std::uintmax_t>(-1)) return kUnknown;
    if (space.available > static_cast<std::uintmax_t>(kUnknown)) return kUnknown;
    return static_cast<std::int64_t>(space.available);
  } catch (...) {
    return kUnknown;
  }
}

}  // namespace Orvex::Core::Extensions
