#pragma once
#include "engine/core/Component.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/InjectionUtils.h"

namespace Orvex::Core {

// A scene component that receives its collaborators when it wakes. A derived type that overrides
// Awake calls BaseInjectedComponent::Awake first.
class BaseInjectedComponent : public Engine::Component, public IInjectable {
 protected:
  void Awake() override { InjectDependencies(); }

 private:
  void InjectDependencies() { InjectionUtils::HandleConstructorInjection(*this); }
};



}  // namespace Orvex::Core
