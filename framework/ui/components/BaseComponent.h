#pragma once
// A framework UI component (not a composite view) that receives its collaborators when it wakes;
// the same order as BaseView (UIComponent.h).
#include "framework/core/container/InjectionUtils.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class BaseComponent : public UIComponent, public Core::IInjectable {
 protected:
  void Awake() override {
    UIComponent::Awake();
    InjectDependencies();
  }

 private:
  void InjectDependencies() { Core::InjectionUtils::HandleConstructorInjection(*this); }
};

}  // namespace Orvex::UI
