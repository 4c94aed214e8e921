#pragma once
// An image view that receives its collaborators when it wakes (after the image's own wake), through
// the injection methods its subclass lists (see framework/core/container/InjectionUtils.h).
#include "framework/core/container/InjectionUtils.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::UI {

class BaseImageView : public UIImageView, public Core::IInjectable {
 protected:
  void Awake() override {
    UIImageView::Awake();
    Core::InjectionUtils::HandleConstructorInjection(*this);
  }
};

}  // namespace Orvex::UI
