#pragma once
// ImageViewBinding<TViewModel>: the binding asset base of the UIImageView kind; a feature binding
// overrides Bind and writes an image view's fill amount. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ImageViewBinding : public BaseBinding<UI::UIImageView, TViewModel> {
 protected:
  ImageViewBinding() = default;
  explicit ImageViewBinding(std::string name) : BaseBinding<UI::UIImageView, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
