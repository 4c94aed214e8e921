#pragma once
// GraphicBinding<TViewModel>: the binding asset base of the Graphic kind; a feature binding
// overrides Bind and writes a graphic's colour. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "engine/ui/Graphic.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class GraphicBinding : public BaseBinding<Engine::Graphic, TViewModel> {
 protected:
  GraphicBinding() = default;
  explicit GraphicBinding(std::string name) : BaseBinding<Engine::Graphic, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
