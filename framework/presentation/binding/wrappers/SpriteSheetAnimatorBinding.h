#pragma once
// SpriteSheetAnimatorBinding<TViewModel>: the binding asset base of the UISpriteSheetAnimator kind; a feature binding
// overrides Bind and writes whether a sprite-sheet animator is enabled. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/indicators/UISpriteSheetAnimator.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SpriteSheetAnimatorBinding : public BaseBinding<UI::UISpriteSheetAnimator, TViewModel> {
 protected:
  SpriteSheetAnimatorBinding() = default;
  explicit SpriteSheetAnimatorBinding(std::string name) : BaseBinding<UI::UISpriteSheetAnimator, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
