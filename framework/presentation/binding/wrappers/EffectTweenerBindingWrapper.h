#pragma once
// EffectTweenerBindingWrapper<TViewModel>: the binding component pairing a UIEffectTweener with a EffectTweenerBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class EffectTweenerBindingWrapper : public BaseComponentBindingWrapper<TViewModel, EffectTweenerBinding<TViewModel>, Engine::UIEffectTweener> {};

}  // namespace Orvex::Presentation
