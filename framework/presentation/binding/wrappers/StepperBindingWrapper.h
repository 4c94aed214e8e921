#pragma once
// StepperBindingWrapper<TViewModel>: the binding component pairing a UIStepper with a StepperBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StepperBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class StepperBindingWrapper : public BaseComponentBindingWrapper<TViewModel, StepperBinding<TViewModel>, UI::UIStepper> {
 protected:
  StepperBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
