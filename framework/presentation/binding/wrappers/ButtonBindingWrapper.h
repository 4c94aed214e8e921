#pragma once
// ButtonBindingWrapper<TViewModel>: the binding component pairing a Button with a ButtonBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ButtonBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ButtonBindingWrapper : public BaseComponentBindingWrapper<TViewModel, ButtonBinding<TViewModel>, Engine::Button> {};

}  // namespace Orvex::Presentation
