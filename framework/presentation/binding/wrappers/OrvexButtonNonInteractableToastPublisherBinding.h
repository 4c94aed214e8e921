#pragma once
// OrvexButtonNonInteractableToastPublisherBinding<TViewModel>: the binding asset base of the
// non-interactable toast publisher. No feature binding of this kind exists: the publisher's text
// is set through its own SetNonInteractableToastLocalization. Adds nothing. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/buttons/OrvexButtonNonInteractableToastPublisher.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class OrvexButtonNonInteractableToastPublisherBinding
    : public BaseBinding<UI::OrvexButtonNonInteractableToastPublisher, TViewModel> {
 protected:
  OrvexButtonNonInteractableToastPublisherBinding() = default;
  explicit OrvexButtonNonInteractableToastPublisherBinding(std::string name)
      : BaseBinding<UI::OrvexButtonNonInteractableToastPublisher, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
