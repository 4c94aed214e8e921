#pragma once
// SlicedFilledImageBinding<TViewModel>: the binding asset base of values shown as the fill of a
// UISlicedFilledImageView (mission progress); a concrete binding sets the fill amount (0..1).
// Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/images/UISlicedFilledImageView.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SlicedFilledImageBinding : public BaseBinding<UI::UISlicedFilledImageView, TViewModel> {
 protected:
  SlicedFilledImageBinding() = default;
  explicit SlicedFilledImageBinding(std::string name) : BaseBinding<UI::UISlicedFilledImageView, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
