#pragma once
// The refresh-rate boosters: small scene components placed beside whatever moves on screen. Each
// watches one thing and asks the refresh-rate manager (resolved from the container when it wakes)
// for a boost of some seconds or for the continuous switch; the manager does the rest.
//
// Order, for every booster: Awake runs the injection, then subscribes to what it watches (a booster
// whose watched object is not set does nothing); OnDestroy unsubscribes. Requests made after the
// manager's frame step take effect in the next frame. Main thread only.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/services/performance/IRefreshRateManager.h"

namespace Orvex::Performance {

class BaseRefreshRateBooster : public Core::BaseInjectedComponent {
 public:
  void Constructor(std::shared_ptr<IRefreshRateManager> refreshRateManager) {
    _refreshRateManager = std::move(refreshRateManager);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseInjectedComponent::CollectInjectionMethods(methods);
    methods.Add(&BaseRefreshRateBooster::Constructor);
  }
  // A boost just long enough to cover the next frame: the engine's maximum frame time step.
  static float OneFrameStep();
  void Boost(float duration) const {
    if (_refreshRateManager) _refreshRateManager->SetBoostDuration(duration);
  }

  std::shared_ptr<IRefreshRateManager> _refreshRateManager;
};

// Asks every frame whether to boost; while it answers true, `_boostDuration` seconds.
class BaseRefreshRateDurationBooster : public BaseRefreshRateBooster {
 public:
  float _boostDuration = 0;

 protected:
  virtual bool ShouldBoost() = 0;
  void Update() override {
    if (ShouldBoost()) Boost(_boostDuration);
  }
};

// Holds the rate up through the transitions of a screen container (`_viewController`): AddListeners
// when it wakes, RemoveListeners when it is destroyed.
template <class TViewController>
class BaseRefreshRateViewControllerTransitionBooster : public BaseRefreshRateBooster {
 public:
  Engine::ComponentRef<TViewController> _viewController;

 protected:
  virtual void AddListeners() = 0;
  virtual void RemoveListeners() = 0;
  void SetInTransition(bool inTransition) const {
    if (_refreshRateManager) _refreshRateManager->SetContinuousBoostEnabled(inTransition);
  }
  void Awake() override {
    BaseRefreshRateBooster::Awake();
    AddListeners();
  }
  void OnDestroy() override { RemoveListeners(); }
};

}  // namespace Orvex::Performance
