#pragma once
// StackedProgressBarWrapper<TViewModel>: the binding component pairing a UIStackedProgressBar with a StackedProgressBarBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class StackedProgressBarWrapper : public BaseComponentBindingWrapper<TViewModel, StackedProgressBarBinding<TViewModel>, View::Elements::UIStackedProgressBar> {
 protected:
  StackedProgressBarWrapper() = default;
};

}  // namespace Orvex::Presentation
