#pragma once
// Requests a tooltip when its button is tapped: each click publishes a DisplayTooltipMessage whose
// target is this component's own rect transform, whose id is the button's instance id as decimal
// text (so every click of one button carries the same id), and whose builder, given the tooltip,
// in order: points it at the custom target when _hasCustomTarget is set, else at the button;
// sets the localized text when _localization is set; hands over _dynamicCallback (with
// _shouldUpdateEveryFrame) when the event has a listener.
//
// Wake: injection (the bus), then the click listener. The component's object must carry a rect
// transform (InvalidCastException at the click otherwise). A builder run after the component is
// gone does nothing. Main thread.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/ui/contracts/TooltipCallbackEvent.h"
#include "framework/ui/components/UIButton.h"

namespace Orvex::Presentation {

class ITooltipView;

class DisplayTooltipPublisher : public Core::BaseInjectedComponent {
 public:
  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::UIButton> _button;
  Engine::LocalizedString _localization;  // empty: no text
  std::shared_ptr<TooltipCallbackEvent> _dynamicCallback = std::make_shared<TooltipCallbackEvent>();
  bool _shouldUpdateEveryFrame = false;
  bool _hasCustomTarget = false;
  Engine::ComponentRef<Engine::RectTransform> _customTargetRectTransform;

  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Core::BaseInjectedComponent::CollectInjectionMethods(methods);
    methods.Add(&DisplayTooltipPublisher::Constructor);
  }
  void Awake() override;

 private:
  void PublishTooltip();
  void BuildTooltip(ITooltipView& tooltipView) const;

  std::shared_ptr<Core::IMessageBus> _messageBus;
};

}  // namespace Orvex::Presentation
