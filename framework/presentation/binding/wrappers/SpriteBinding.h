#pragma once
// SpriteBinding<TViewModel>: the binding asset base of the UIImageView kind; a feature binding
// overrides Bind and writes an image view's sprite or tint. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SpriteBinding : public BaseBinding<UI::UIImageView, TViewModel> {
 protected:
  SpriteBinding() = default;
  explicit SpriteBinding(std::string name) : BaseBinding<UI::UIImageView, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
