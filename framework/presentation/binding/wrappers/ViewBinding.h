#pragma once
// ViewBinding<TViewModel>: the binding asset base of the UIView kind; a feature binding
// overrides Bind and writes whether a view's scene object is active. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ViewBinding : public BaseBinding<UI::UIView, TViewModel> {
 protected:
  ViewBinding() = default;
  explicit ViewBinding(std::string name) : BaseBinding<UI::UIView, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
