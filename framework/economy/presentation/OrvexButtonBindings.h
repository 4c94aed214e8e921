#pragma once
// The binding bases of the framework button and of the product button: an asset base and the
// component pairing one button with one asset. They add nothing to their bases.
#include "framework/economy/presentation/OrvexProductButton.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/ui/buttons/OrvexButton.h"

namespace Orvex::Economy {

template <Presentation::Bindable TViewModel>
class OrvexButtonBinding : public Presentation::BaseBinding<UI::OrvexButton, TViewModel> {};
template <Presentation::Bindable TViewModel>
class OrvexButtonBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TViewModel, OrvexButtonBinding<TViewModel>, UI::OrvexButton> {};

template <Presentation::Bindable TViewModel>
class OrvexProductButtonBinding : public Presentation::BaseBinding<OrvexProductButton, TViewModel> {};
template <Presentation::Bindable TViewModel>
class OrvexProductButtonBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TViewModel, OrvexProductButtonBinding<TViewModel>, OrvexProductButton> {};

}  // namespace Orvex::Economy
