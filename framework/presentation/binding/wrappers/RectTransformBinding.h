#pragma once
// RectTransformBinding<TViewModel>: the binding asset base of the RectTransform kind; a feature binding
// overrides Bind and writes whether a rect's scene object is active. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class RectTransformBinding : public BaseBinding<Engine::RectTransform, TViewModel> {
 protected:
  RectTransformBinding() = default;
  explicit RectTransformBinding(std::string name) : BaseBinding<Engine::RectTransform, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
