/*
 * Turns a click on a non-interactable button into a toast message on the bus. The message carries
 * a builder instead of finished text, so the wording is put together when the toast calls it.
 */
#include "framework/ui/buttons/OrvexButtonNonInteractableToastPublisher.h"

#include "framework/ui/contracts/DisplayToastMessage.h"

namespace Orvex::UI {

void OrvexButtonNonInteractableToastPublisher::SetNonInteractableToastLocalization(Engine::LocalizedString localization,
                                                                                    ArgumentsFunc argumentsFunc) {
  _nonInteractableLocalizedString = std::move(localization);
  _nonInteractableArguments = std::move(argumentsFunc);
}

void OrvexButtonNonInteractableToastPublisher::OnPointerClick(Engine::PointerEventData&) {
  auto* button = _targetButton.get();
  // An enabled button handles its own click, and before the bus has been injected there is nowhere
  // to publish.
  if (button == nullptr || button->interactable() || !_messageBus) return;
  Presentation::DisplayToastMessage message;
  message.id = kToastId;
  message.priority = Presentation::OverlayPriority::High;
  // Captured by value, so the builder does not depend on this component's lifetime, and a later
  // SetNonInteractableToastLocalization does not alter a toast already published.
  message.builder = [text = _nonInteractableLocalizedString, arguments = _nonInteractableArguments](
                        Presentation::IToastView& toast) {
    // Calling an empty std::function would throw, so a text without arguments gets an empty list.
    toast.SetText(text, arguments ? arguments() : std::vector<Engine::FormatArg>{});
  };
  _messageBus->Publish(message);
}

}  // namespace Orvex::UI
