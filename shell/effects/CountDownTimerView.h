#pragma once
// The embedded league countdown's view: the league countdown presenter's answer is bound to its
// bindable view, whose components show the countdown. No data and a failed load leave it as it
// was. Main thread.
#include "shell/effects/CountDownTimerBindings.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/leagues/presentation/CountDownTimerViewModel.h"

namespace VNT::Effects {

class CountDownTimerView : public Orvex::Presentation::BaseViewControllerView, public Leagues::ICountDownTimerView {
 public:
  void DidLoadData(Leagues::CountDownTimerViewModelPtr countDownTimerViewModel) override {
    if (auto* view = _bindableView.get()) view->Bind(std::move(countDownTimerViewModel));
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<CountDownTimerBindableView> _bindableView;
};

}  // namespace VNT::Effects
