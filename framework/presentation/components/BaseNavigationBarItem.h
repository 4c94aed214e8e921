#pragma once
// A navigation-bar item that receives its collaborators when it wakes: the navigation-bar item's
// wake handling (which already injects once), then InjectDependencies() — so the item's
// Constructor methods run twice, both before the subclass's own wake code; they only store their
// arguments. See UIComponent.h for the hook order.
#include "framework/presentation/navigation/UINavigationBarItem.h"

namespace Orvex::UI {

class BaseNavigationBarItem : public Presentation::UINavigationBarItem {
 protected:
  void Awake() override {
    Presentation::UINavigationBarItem::Awake();
    InjectDependencies();
  }

 private:
  void InjectDependencies() { Core::InjectionUtils::HandleConstructorInjection(*this); }
};

}  // namespace Orvex::UI
