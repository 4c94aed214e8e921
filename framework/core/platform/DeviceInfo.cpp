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

std::int64_t GetAvailableDiskSpace() {
  constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
  // The file-system query reports its failures as a code (an unknown size); anything else that
  // fails here is not a question of disk space and passes on.
  if (!Engine::Runtime::Exists() || Engine::Application::platform() != Engine::RuntimePlatform::Android)
    return kUnknown;
  std::error_code error;
  const auto space = std::filesystem::space(Engine::Application::persistentDataPath(), error);
  if (error || space.available == static_cast<std::uintmax_t>(-1)) return kUnknown;
  if (space.available > static_cast<std::uintmax_t>(kUnknown)) return kUnknown;
  return static_cast<std::int64_t>(space.available);
}

}  // namespace Orvex::Core::Extensions
