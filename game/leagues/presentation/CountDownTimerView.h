#pragma once
// The embedded league countdown's view: the league countdown presenter's answer is bound to its
// bindable view, whose components show the countdown. No data and a failed load leave it as it
// was. Main thread.
#include "game/leagues/presentation/CountDownTimerBindings.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/leagues/presentation/CountDownTimerViewModel.h"

namespace VNT::Leagues {

class CountDownTimerView : public Orvex::Presentation::BaseViewControllerView, public ICountDownTimerView {
 public:
  void DidLoadData(CountDownTimerViewModelPtr countDownTimerViewModel) override {
    if (auto* view = _bindableView.get()) view->Bind(std::move(countDownTimerViewModel));
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<CountDownTimerBindableView> _bindableView;
};

}  // namespace VNT::Leagues
