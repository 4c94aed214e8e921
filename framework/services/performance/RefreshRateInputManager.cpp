/*
 * Hands its own game object to the injected factory on waking; without an owner or a factory
 * nothing is created.
 */
#include "framework/services/performance/RefreshRateInputManager.h"

#include "engine/core/GameObject.h"

namespace Orvex::Performance {

void RefreshRateInputManager::Awake() {
  BaseInjectedComponent::Awake();
  if (auto* owner = GetGameObject(); owner && _refreshRateInputPlatformFactory)
    _refreshRateInputPlatformFactory->Create(*owner);
}

}  // namespace Orvex::Performance
