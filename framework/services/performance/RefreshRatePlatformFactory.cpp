/*
 * Adds the Android platform component to the given object and returns it, without first looking at
 * the device.
 */
#include "framework/services/performance/RefreshRatePlatformFactory.h"

#include "engine/core/GameObject.h"
#include "framework/services/performance/RefreshRatePlatformAndroid.h"

namespace Orvex::Performance {

std::shared_ptr<IRefreshRatePlatform> RefreshRatePlatformFactory::CreatePlatform(Engine::GameObject& parent) {
  return parent.AddComponent<RefreshRatePlatformAndroid>();
}

}  // namespace Orvex::Performance
