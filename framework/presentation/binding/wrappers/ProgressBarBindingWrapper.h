#pragma once
// ProgressBarBindingWrapper<TViewModel>: the binding component pairing a UIProgressBar with a ProgressBarBinding; it
// adds nothing to BaseComponentBindingWrapper. A feature module derives the named component of each
// concrete binding. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ProgressBarBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ProgressBarBindingWrapper : public BaseComponentBindingWrapper<TViewModel, ProgressBarBinding<TViewModel>, UI::UIProgressBar> {};

}  // namespace Orvex::Presentation
