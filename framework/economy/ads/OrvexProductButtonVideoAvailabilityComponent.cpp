/*
 * Ties a bus subscription to the component's lifetime and, on each message, checks the target
 * button's currency before disabling the button and setting its toast text.
 */
#include "framework/economy/ads/OrvexProductButtonVideoAvailabilityComponent.h"

namespace Orvex::Economy {

void OrvexProductButtonVideoAvailabilityComponent::Awake() {
  // Injection runs in the base Awake; subscribing before it would find _messageBus null and be
  // skipped.
  Core::BaseInjectedComponent::Awake();
  if (_messageBus) _messageBus->Subscribe(SharedAs<OrvexProductButtonVideoAvailabilityComponent>());
}

void OrvexProductButtonVideoAvailabilityComponent::OnDestroy() {
  if (_messageBus) _messageBus->Unsubscribe(this);
}

void OrvexProductButtonVideoAvailabilityComponent::OnMessage(const Ads::VideoAdUnavailableMessage&) {
  auto button = _targetButton.get();
  if (!button) return;
  const CurrencyViewModelPtr currency = button->currency.GetData();
  if (!currency || !currency->definition || !currency->definition->requiresVideo) return;
  button->SetInteractable(false);
  if (auto publisher = _nonInteractableToastPublisher.get())
    publisher->SetNonInteractableToastLocalization(_nonInteractableLocalizedString, nullptr);
}

}  // namespace Orvex::Economy
