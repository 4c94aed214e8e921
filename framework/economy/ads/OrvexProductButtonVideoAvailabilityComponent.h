#pragma once
// Makes a video-priced product button inactive when no video can be shown: on
// VideoAdUnavailableMessage (of any placement) the target button, when its currency resolves to a
// video currency, becomes non-interactable and its toast publisher shows `_nonInteractableLocalizedString`
// (no format arguments). Buttons in other currencies, or whose currency does not resolve, stay as
// they are. It never makes a button interactable again: the button does so on its next balance
// update with a video balance above zero.
//
// Wakes: injection (`Constructor`), then subscribes; destroyed: unsubscribes. Main thread.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/economy/presentation/OrvexProductButton.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/ui/buttons/OrvexButtonNonInteractableToastPublisher.h"

namespace Orvex::Economy {

class OrvexProductButtonVideoAvailabilityComponent : public Core::BaseInjectedComponent,
                                                     public Core::ISubscriber<Ads::VideoAdUnavailableMessage> {
 public:
  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }
  void OnMessage(const Ads::VideoAdUnavailableMessage& message) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<OrvexProductButton> _targetButton;
  Engine::ComponentRef<UI::OrvexButtonNonInteractableToastPublisher> _nonInteractableToastPublisher;
  Engine::LocalizedString _nonInteractableLocalizedString;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Core::BaseInjectedComponent::CollectInjectionMethods(methods);
    methods.Add(&OrvexProductButtonVideoAvailabilityComponent::Constructor);
  }

 private:
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

}  // namespace Orvex::Economy
