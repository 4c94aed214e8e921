#pragma once
// EffectBindingWrapper<TViewModel>: the binding component pairing a UIEffect with a EffectBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class EffectBindingWrapper : public BaseComponentBindingWrapper<TViewModel, EffectBinding<TViewModel>, Engine::UIEffect> {};

}  // namespace Orvex::Presentation
