#pragma once
// What screens show of a league countdown (CountDownTimerViewModel): a canvas group shown while time
// is left or once it ran out, and the time left as text; their binding components and the bindable
// view that holds them.
//
//   CountDownTimerCanvasGroupBinding   r = the model's GetTimeRemaining(); the group is enabled, at
//                                      once, when r > 0 with `_showOnTimeRemaining` set or r <= 0
//                                      without it, and disabled otherwise
//   CountDownTimerTextBinding          r written in the asset's timer format
//
// The text's component binds again every second (mode `Always`); the canvas group's only while the
// main menu runs (mode `MainMenu`). An absent model binds nothing. Main thread.
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/TimestampTickBindingWrapper.h"
#include "game/leagues/presentation/CountDownTimerViewModel.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Leagues {

class CountDownTimerCanvasGroupBinding : public Orvex::Presentation::BaseBinding<Engine::CanvasGroup, CountDownTimerViewModel> {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  bool _showOnTimeRemaining = false;

  using BaseBinding::Bind;
  void Bind(std::shared_ptr<Engine::CanvasGroup> canvasGroup, std::shared_ptr<CountDownTimerViewModel> model) override;
};

class CountDownTimerTextBinding : public UI::VNTTimerTextBinding<CountDownTimerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CountDownTimerViewModel> model) override;
};

class CountDownTimerCanvasGroupBindingWrapper final
    : public Orvex::Presentation::TimestampTickBindingWrapper<CountDownTimerViewModel, CountDownTimerCanvasGroupBinding,
                                                              Engine::CanvasGroup,
                                                              Orvex::Core::TimestampTickerUpdateMode::MainMenu> {};

class CountDownTimerTextBindingWrapper final : public UI::VNTTimerTextBindingWrapper<CountDownTimerViewModel> {};

class CountDownTimerBindableView : public Orvex::Presentation::BaseBindableView<CountDownTimerViewModel> {};

}  // namespace VNT::Leagues
