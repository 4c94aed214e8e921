#pragma once
// MaterialBinding<TViewModel>: the binding asset base of the Graphic kind; a feature binding
// overrides Bind and writes a graphic's material. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "engine/ui/Graphic.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class MaterialBinding : public BaseBinding<Engine::Graphic, TViewModel> {
 protected:
  MaterialBinding() = default;
  explicit MaterialBinding(std::string name) : BaseBinding<Engine::Graphic, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
