#pragma once
// CanvasGroupBindingWrapper<TViewModel>: the binding component pairing a CanvasGroup with a CanvasGroupBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class CanvasGroupBindingWrapper : public BaseComponentBindingWrapper<TViewModel, CanvasGroupBinding<TViewModel>, Engine::CanvasGroup> {};

}  // namespace Orvex::Presentation
