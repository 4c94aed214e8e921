#pragma once
// A pack's kind view inside an entity slot, with its optional information button, and the binding
// components of pack view models.
//
// PackBindableView wakes as its base does (bindings initialized, the collection and the bus
// injected), then, with `_informationButton` set, listens to its presses: each publishes
// RequestProbabilityToolTipMessage with the view model the view is bound to (none when unbound) and
// the button's rectangle. No button, no message. Main thread.
#include <memory>

#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/binding/wrappers/ButtonBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Content {

class PackBindableView : public BaseEntityReferenceBindableView<PackViewModel, IPackViewModelCollection> {
 public:
  std::shared_ptr<UI::UIButton> _informationButton;

  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;
  void Awake() override;

 private:
  void RequestToolTip();

  std::shared_ptr<Core::IMessageBus> _messageBus;
};

class PackButtonBindingWrapper : public Presentation::ButtonBindingWrapper<PackViewModel> {};
class PackEntityCanvasGroupBindingWrapper
    : public BaseEntityReferenceBindingWrapper<PackViewModel, BaseEntityReferenceBinding<Engine::CanvasGroup, PackViewModel>,
                                               Engine::CanvasGroup> {};
class PackLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<PackViewModel> {};
class PackSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<PackViewModel> {};
class PackTextBindingWrapper
    : public BaseEntityReferenceBindingWrapper<PackViewModel, BaseEntityReferenceBinding<UI::UITextView, PackViewModel>,
                                               UI::UITextView> {};

}  // namespace Orvex::Content
