#pragma once
// GraphicBindingWrapper<TViewModel>: the binding component pairing a Graphic with a GraphicBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class GraphicBindingWrapper : public BaseComponentBindingWrapper<TViewModel, GraphicBinding<TViewModel>, Engine::Graphic> {};

}  // namespace Orvex::Presentation
