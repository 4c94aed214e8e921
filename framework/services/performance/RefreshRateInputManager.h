#pragma once
#include <memory>

#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/services/performance/IRefreshRateInputPlatformFactory.h"

namespace Orvex::Performance {

// Attaches the input booster to its own object when it wakes, through the injected factory.
class RefreshRateInputManager : public Core::BaseInjectedComponent {
 public:
  void Constructor(std::shared_ptr<IRefreshRateInputPlatformFactory> refreshRateInputPlatformFactory) {
    _refreshRateInputPlatformFactory = std::move(refreshRateInputPlatformFactory);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseInjectedComponent::CollectInjectionMethods(methods);
    methods.Add(&RefreshRateInputManager::Constructor);
  }
  void Awake() override;

 private:
  std::shared_ptr<IRefreshRateInputPlatformFactory> _refreshRateInputPlatformFactory;
};

}  // namespace Orvex::Performance
