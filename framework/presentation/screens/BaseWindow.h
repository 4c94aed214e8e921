#pragma once
// A window that takes services by method injection: the window's wake, then InjectDependencies.
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/navigation/UIWindow.h"

namespace Orvex::Presentation {

class BaseWindow : public UIWindow, public Core::IInjectable {
 public:
  void InjectDependencies() { Core::InjectionUtils::HandleConstructorInjection(*this); }

 protected:
  void Awake() override {
    UIWindow::Awake();
    InjectDependencies();
  }
};

}  // namespace Orvex::Presentation
