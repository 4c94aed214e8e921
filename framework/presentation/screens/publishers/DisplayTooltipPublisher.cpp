/*
 * Turns a button click into a tooltip request on the message bus. The request carries a builder,
 * and whoever receives the message runs it to fill the tooltip, so the contents are read from this
 * component at that moment and not at the click.
 */
#include "framework/presentation/screens/publishers/DisplayTooltipPublisher.h"

#include <string>

#include "framework/ui/contracts/DisplayTooltipMessage.h"
#include "framework/ui/contracts/ITooltipView.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

void DisplayTooltipPublisher::Awake() {
  Core::BaseInjectedComponent::Awake();
  auto* button = _button.get();
  if (!button) return;
  // Held weakly so that the button's listener does not keep this component alive.
  std::weak_ptr<DisplayTooltipPublisher> weak = SharedAs<DisplayTooltipPublisher>();
  button->onClick.Add([weak] {
    auto self = weak.lock();
    if (self && !self->IsDestroyed()) self->PublishTooltip();
  });
}

void DisplayTooltipPublisher::PublishTooltip() {
  auto* button = _button.get();
  if (!button || !_messageBus) return;
  DisplayTooltipMessage message;
  // This is the component's own rect; the one the tooltip points at is chosen later, in
  // BuildTooltip.
  message.target = UI::internal::RequireRectTransform(*this).SharedAs<Engine::RectTransform>();
  message.id = std::to_string(button->GetInstanceID());
  std::weak_ptr<const DisplayTooltipPublisher> weak = SharedAs<const DisplayTooltipPublisher>();
  message.builder = [weak](ITooltipView& tooltipView) {
    auto self = weak.lock();
    if (self && !self->IsDestroyed()) self->BuildTooltip(tooltipView);
  };
  _messageBus->Publish(message);
}

void DisplayTooltipPublisher::BuildTooltip(ITooltipView& tooltipView) const {
  Engine::RectTransform* target = nullptr;
  // The flag alone decides: when it is set with an empty reference, the target is null and the
  // button is not used instead.
  if (_hasCustomTarget) target = _customTargetRectTransform.get();
  else if (auto* button = _button.get()) target = &button->rectTransform();
  tooltipView.SetTargetRectTransform(target ? target->SharedAs<Engine::RectTransform>() : nullptr);
  if (!_localization.IsEmpty()) tooltipView.SetText(_localization);
  if (_dynamicCallback && _dynamicCallback->Count() > 0) tooltipView.SetDynamicText(_dynamicCallback, _shouldUpdateEveryFrame);
}

}  // namespace Orvex::Presentation
