#pragma once
// SliderBindingWrapper<TViewModel>: the binding component pairing a UISlider with a SliderBinding; it
// adds nothing to BaseComponentBindingWrapper. A feature module derives the named component of each
// concrete binding. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SliderBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SliderBindingWrapper : public BaseComponentBindingWrapper<TViewModel, SliderBinding<TViewModel>, UI::UISlider> {};

}  // namespace Orvex::Presentation
