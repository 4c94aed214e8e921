#pragma once
// MaterialBindingWrapper<TViewModel>: the binding component pairing a Graphic with a MaterialBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/MaterialBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class MaterialBindingWrapper : public BaseComponentBindingWrapper<TViewModel, MaterialBinding<TViewModel>, Engine::Graphic> {};

}  // namespace Orvex::Presentation
