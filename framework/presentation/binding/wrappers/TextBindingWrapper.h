#pragma once
// TextBindingWrapper<TViewModel>: the binding component pairing a UITextView with a TextBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class TextBindingWrapper : public BaseComponentBindingWrapper<TViewModel, TextBinding<TViewModel>, UI::UITextView> {
 protected:
  TextBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
