#pragma once
// StackedProgressBarTimerWrapper<TViewModel>: the binding component of a stacked progress bar that
// follows a timer (a training session, a league's fill, a temporary offer); it sits here so each of
// those modules can use it. It registers with the
// timestamp ticker in mode `MainMenu` when it wakes, so the bar advances once per server second
// while the main menu runs and rests otherwise; it binds its last model again on every tick.
// TimestampTickBindingWrapper.h states the order of its hooks. Main thread.
#include "framework/presentation/binding/TimestampTickBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "framework/ui/progress/UIStackedProgressBar.h"

namespace VNT::UI {

template <Orvex::Presentation::Bindable TViewModel>
class StackedProgressBarTimerWrapper
    : public Orvex::Presentation::TimestampTickBindingWrapper<TViewModel, Orvex::Presentation::StackedProgressBarBinding<TViewModel>,
                                                              Orvex::View::Elements::UIStackedProgressBar,
                                                              Orvex::Core::TimestampTickerUpdateMode::MainMenu> {};

}  // namespace VNT::UI
