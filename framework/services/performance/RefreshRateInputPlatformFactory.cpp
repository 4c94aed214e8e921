/*
 * Adds a touch booster to the given object; the booster then sets itself up in its own Awake.
 */
#include "framework/services/performance/RefreshRateInputPlatformFactory.h"

#include "engine/core/GameObject.h"
#include "framework/services/performance/RefreshRateInputPlatform.h"

namespace Orvex::Performance {

void RefreshRateInputPlatformFactory::Create(Engine::GameObject& parent) {
  parent.AddComponent<RefreshRateInputPlatformTouch>();
}

}  // namespace Orvex::Performance
