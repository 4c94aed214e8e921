#pragma once
// BasePlayerStatBinding<TViewModel> and its component BasePlayerStatBindingWrapper<TViewModel>: the
// binding bases of player-statistic views (BasePlayerStatView). Both add nothing; features derive
// their statistic bindings and wrappers from them. Main thread.
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "game/players/presentation/stats/BasePlayerStatView.h"

namespace VNT::UI {

template <Orvex::Presentation::Bindable TViewModel>
class BasePlayerStatBinding : public Orvex::Presentation::BaseBinding<BasePlayerStatView, TViewModel> {};

template <Orvex::Presentation::Bindable TViewModel>
class BasePlayerStatBindingWrapper
    : public Orvex::Presentation::BaseComponentBindingWrapper<TViewModel, BasePlayerStatBinding<TViewModel>,
                                                              BasePlayerStatView> {};

}  // namespace VNT::UI
