#pragma once
// Tells the user why a disabled button does nothing: a tap on it publishes a toast. The toast's id
// is always "OrvexButton", so a second tap while the toast is still up highlights that toast
// instead of showing another; its text is _nonInteractableLocalizedString formatted with what
// _nonInteractableArguments returns when the toast is built (not at the tap). Only the watched
// button's own interactable flag counts: a button disabled through a canvas group still counts as
// enabled. Receives the bus when it wakes. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/BaseInjectedComponent.h"

namespace Orvex::UI {

class OrvexButtonNonInteractableToastPublisher : public Core::BaseInjectedComponent, public Engine::IPointerClickHandler {
 public:
  using ArgumentsFunc = std::function<std::vector<Engine::FormatArg>()>;
  static constexpr const char* kToastId = "OrvexButton";

  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }
  void SetNonInteractableToastLocalization(Engine::LocalizedString localization, ArgumentsFunc argumentsFunc);
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::Button> _targetButton;
  Engine::LocalizedString _nonInteractableLocalizedString;
  ArgumentsFunc _nonInteractableArguments;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Core::BaseInjectedComponent::CollectInjectionMethods(methods);
    methods.Add(&OrvexButtonNonInteractableToastPublisher::Constructor);
  }

 private:
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

}  // namespace Orvex::UI
