#pragma once
// A balance shown inside a navigation-bar item. While its balance view counts up, the containing
// item is brought to the front with input enabled (so the count-up is seen over any screen) and sent
// back when the count-up finishes. The two listeners are added when the view wakes (while the
// application plays) and removed when it is destroyed. Main thread.
#include <memory>

#include "engine/base/Event.h"
#include "framework/presentation/navigation/UINavigationBarItem.h"
#include "framework/ui/components/BaseView.h"
#include "game/shop/presentation/BalanceView.h"

namespace VNT::Shell {

class BalanceNavigationBarView : public Orvex::UI::BaseView {
 public:
  // ---- Editor data ----
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> _navigationBarItem;
  std::shared_ptr<Shop::BalanceView> _balanceView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _startedToken = 0;
  Engine::Event<>::Token _finishedToken = 0;
};

}  // namespace VNT::Shell
