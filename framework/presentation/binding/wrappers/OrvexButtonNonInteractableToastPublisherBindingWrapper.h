#pragma once
// OrvexButtonNonInteractableToastPublisherBindingWrapper<TViewModel>: the binding component pairing a OrvexButtonNonInteractableToastPublisher with a OrvexButtonNonInteractableToastPublisherBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/OrvexButtonNonInteractableToastPublisherBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class OrvexButtonNonInteractableToastPublisherBindingWrapper : public BaseComponentBindingWrapper<TViewModel, OrvexButtonNonInteractableToastPublisherBinding<TViewModel>, UI::OrvexButtonNonInteractableToastPublisher> {
 protected:
  OrvexButtonNonInteractableToastPublisherBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
