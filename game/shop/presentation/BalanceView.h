#pragma once
// The shop's balance display, in the form the navigation bar needs so far: the currency it shows
// and the two events around its count-up animation (raised by the count-up; the bar's balance
// items bring their item to the front while it runs). Main thread.
#include <cstdint>

#include "engine/base/Event.h"
#include "framework/ui/components/BaseView.h"

namespace VNT::Shop {

class BalanceView : public Orvex::UI::BaseView {
 public:
  // Switches the shown currency.
  void SetCurrency(std::int64_t currencyId);
  std::int64_t currencyId() const noexcept { return _currencyId; }

  Engine::Event<> onAnimationStarted;
  Engine::Event<> onAnimationFinished;

 private:
  std::int64_t _currencyId = 0;
};

}  // namespace VNT::Shop
