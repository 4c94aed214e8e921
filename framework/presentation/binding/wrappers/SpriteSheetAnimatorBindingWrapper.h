#pragma once
// SpriteSheetAnimatorBindingWrapper<TViewModel>: the binding component pairing a UISpriteSheetAnimator with a SpriteSheetAnimatorBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteSheetAnimatorBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SpriteSheetAnimatorBindingWrapper : public BaseComponentBindingWrapper<TViewModel, SpriteSheetAnimatorBinding<TViewModel>, UI::UISpriteSheetAnimator> {};

}  // namespace Orvex::Presentation
