#pragma once
// Binding bases over the game's button: BaseButtonBinding<TViewModel> is the binding asset whose
// component is a BaseButton; BaseButtonBindingWrapper<TViewModel> pairs one BaseButton with one
// such asset. ProductButtonBindingWrapper is the framework's button wrapper closed over the
// product view model (it carries product bindings of the engine button kind). They add nothing to
// the framework's bases. Main thread.
#include <string>

#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ButtonBindingWrapper.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop {

template <Orvex::Presentation::Bindable TViewModel>
class BaseButtonBinding : public Orvex::Presentation::BaseBinding<UI::BaseButton, TViewModel> {
 protected:
  BaseButtonBinding() = default;
  explicit BaseButtonBinding(std::string name) : Orvex::Presentation::BaseBinding<UI::BaseButton, TViewModel>(std::move(name)) {}
};

template <Orvex::Presentation::Bindable TViewModel>
class BaseButtonBindingWrapper
    : public Orvex::Presentation::BaseComponentBindingWrapper<TViewModel, BaseButtonBinding<TViewModel>, UI::BaseButton> {};

class ProductButtonBindingWrapper : public Orvex::Presentation::ButtonBindingWrapper<Orvex::Economy::ProductViewModel> {};

}  // namespace VNT::Shop

