#pragma once
// VNTTimerTextBindingWrapper<TViewModel>: the binding component of a game countdown text. It
// registers with the timestamp ticker in mode `Always` when it wakes, so the text counts down every
// server second in and out of the main menu; nothing stops it at zero (the binding decides what a
// non-positive remainder shows). Without a binding asset it binds nothing but still ticks.
// TimestampTickBindingWrapper.h states the order of its hooks. Main thread.
#include "framework/presentation/binding/TimestampTickBindingWrapper.h"
#include "game/ui/timer/VNTTimerTextBinding.h"

namespace VNT::UI {

template <Orvex::Presentation::Bindable TViewModel>
class VNTTimerTextBindingWrapper
    : public Orvex::Presentation::TimestampTickBindingWrapper<TViewModel, VNTTimerTextBinding<TViewModel>,
                                                              Orvex::UI::UITextView,
                                                              Orvex::Core::TimestampTickerUpdateMode::Always> {};

}  // namespace VNT::UI
