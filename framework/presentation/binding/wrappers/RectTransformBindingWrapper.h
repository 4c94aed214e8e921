#pragma once
// RectTransformBindingWrapper<TViewModel>: the binding component pairing a RectTransform with a RectTransformBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/RectTransformBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class RectTransformBindingWrapper : public BaseComponentBindingWrapper<TViewModel, RectTransformBinding<TViewModel>, Engine::RectTransform> {
 protected:
  RectTransformBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
