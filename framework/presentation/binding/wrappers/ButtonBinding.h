#pragma once
// ButtonBinding<TViewModel>: the binding asset base of the Button kind; a feature binding
// overrides Bind and writes a button's interactable flag. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "engine/ui/Button.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ButtonBinding : public BaseBinding<Engine::Button, TViewModel> {
 protected:
  ButtonBinding() = default;
  explicit ButtonBinding(std::string name) : BaseBinding<Engine::Button, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
