#pragma once
#include "engine/core/Component.h"
#include "framework/core/InjectionUtils.h"

namespace Orvex::Core {

// A scene component that receives its collaborators when it wakes. A derived type that overrides
// Awake calls BaseInjectedComponent::Awake first.
class BaseInjectedComponent : public Engine::Component, public IInjectable {
 protected:
  void Awake() override { InjectDependencies(); }

 private:
  void InjectDependencies() { InjectionUtils::HandleConstructorInjection(*this); }
};

// A configuration asset (designer data) that receives its collaborators when its owner calls Init.
class BaseConfigAsset : public Engine::Object, public IInjectable {
 public:
  using Engine::Object::Object;
  void Init() { HandleInjection(); }

 private:
  void HandleInjection() { InjectionUtils::HandleConstructorInjection(*this); }
};

}  // namespace Orvex::Core
