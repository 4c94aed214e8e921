#pragma once
// SpriteBindingWrapper<TViewModel>: the binding component pairing a UIImageView with a SpriteBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SpriteBindingWrapper : public BaseComponentBindingWrapper<TViewModel, SpriteBinding<TViewModel>, UI::UIImageView> {};

}  // namespace Orvex::Presentation
