#pragma once
// ImageViewBindingWrapper<TViewModel>: the binding component pairing a UIImageView with a ImageViewBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ImageViewBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ImageViewBindingWrapper : public BaseComponentBindingWrapper<TViewModel, ImageViewBinding<TViewModel>, UI::UIImageView> {
 protected:
  ImageViewBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
