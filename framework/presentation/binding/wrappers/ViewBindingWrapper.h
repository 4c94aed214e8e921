#pragma once
// ViewBindingWrapper<TViewModel>: the binding component pairing a UIView with a ViewBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ViewBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ViewBindingWrapper : public BaseComponentBindingWrapper<TViewModel, ViewBinding<TViewModel>, UI::UIView> {
 protected:
  ViewBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
