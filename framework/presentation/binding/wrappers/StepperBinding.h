#pragma once
// StepperBinding<TViewModel>: the binding asset base of the UIStepper kind; a feature binding
// overrides Bind and writes a stepper's range and index, without notifying its listeners. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/controls/UIStepper.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class StepperBinding : public BaseBinding<UI::UIStepper, TViewModel> {
 protected:
  StepperBinding() = default;
  explicit StepperBinding(std::string name) : BaseBinding<UI::UIStepper, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
