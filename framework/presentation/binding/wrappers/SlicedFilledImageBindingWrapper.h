#pragma once
// SlicedFilledImageBindingWrapper<TViewModel>: the binding component pairing a UISlicedFilledImageView with a SlicedFilledImageBinding; it
// adds nothing to BaseComponentBindingWrapper. A feature module derives the named component of each
// concrete binding. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SlicedFilledImageBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SlicedFilledImageBindingWrapper : public BaseComponentBindingWrapper<TViewModel, SlicedFilledImageBinding<TViewModel>, UI::UISlicedFilledImageView> {};

}  // namespace Orvex::Presentation
