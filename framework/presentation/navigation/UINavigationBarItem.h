#pragma once
// The base of the navigation bar's items. When it wakes: the engine's wake handling, then method
// injection on itself.
#include "framework/core/container/InjectionUtils.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class UINavigationBarItem : public UI::UIComponent, public Core::IInjectable {
 protected:
  void Awake() override {
    UI::UIComponent::Awake();
    Core::InjectionUtils::HandleConstructorInjection(*this);
  }
};

}  // namespace Orvex::Presentation
