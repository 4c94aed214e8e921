#pragma once
// A boost of `_boostDuration` seconds whenever the tab bar selects a tab other than the one it
// remembers (`_selectedIndex`, 0 at first: selecting tab 0 first boosts nothing); the new index is
// remembered. The bar holds one callback: the booster is chained after whatever it held, and once
// the booster is destroyed the chain calls only that. Main thread only.
#include <memory>
#include <type_traits>

#include "engine/async/WeakGuard.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"
#include "framework/ui/tabbar/UITabBar.h"

namespace Orvex::Performance {

template <class TTabBarView>
class BaseRefreshRateTabBarViewBooster : public BaseRefreshRateBooster {
  static_assert(std::is_base_of_v<UI::UITabBar, TTabBarView>, "the watched view is a tab bar");

 public:
  Engine::ComponentRef<TTabBarView> _tabBarView;
  float _boostDuration = 0;
  int selectedIndex() const noexcept { return _selectedIndex; }

 protected:
  void Awake() override {
    BaseRefreshRateBooster::Awake();
    auto* bar = _tabBarView.get();
    if (!bar) return;
    auto attached = std::make_shared<bool>(true);
    bar->onTabSelected = [previous = bar->onTabSelected, attached, guard = Engine::WeakGuard(this)](int index) {
      if (previous) previous(index);
      if (!*attached) return;
      if (auto self = guard.Lock()) self->TabSelected(index);
    };
    _attached = std::move(attached);
  }
  void OnDestroy() override {
    if (_attached) *_attached = false;
    _attached.reset();
  }

 private:
  void TabSelected(int index) {
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    Boost(_boostDuration);
  }

  int _selectedIndex = 0;
  std::shared_ptr<bool> _attached;
};

}  // namespace Orvex::Performance
