#pragma once
// Holds the rate up while a tab container changes its page, but only while the container is the top
// screen of its navigation stack: on will-change the switch goes on; on did-change it follows the
// newly selected page's wish (ContinuousBoostRule.h). A container below the top changes nothing.
// Main thread only.
#include <cstdint>
#include <optional>

#include "engine/async/WeakGuard.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/tabs/BaseTabViewController.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"
#include "framework/services/performance/presentation/ContinuousBoostRule.h"

namespace Orvex::Performance {

template <class TView, class TTabBar>
class BaseRefreshRateTabViewControllerTransitionBooster
    : public BaseRefreshRateViewControllerTransitionBooster<Presentation::BaseTabViewController<TView, TTabBar>> {
  using Container = Presentation::BaseTabViewController<TView, TTabBar>;
  using Base = BaseRefreshRateViewControllerTransitionBooster<Container>;
  using TabEvent = Engine::Event<std::int32_t, std::int32_t>;

 protected:
  void AddListeners() override {
    auto* container = this->_viewController.get();
    if (!container) return;
    _listened = container;
    _willChangeToken = container->onTabWillChange.Add([guard = Engine::WeakGuard(this)](std::int32_t, std::int32_t) {
      if (auto self = guard.Lock()) self->TabWillChange();
    });
    _didChangeToken = container->onTabDidChange.Add([guard = Engine::WeakGuard(this)](std::int32_t, std::int32_t) {
      if (auto self = guard.Lock()) self->TabDidChange();
    });
  }
  void RemoveListeners() override {
    if (auto* container = _listened.get()) {
      if (_willChangeToken) container->onTabWillChange.Remove(*_willChangeToken);
      if (_didChangeToken) container->onTabDidChange.Remove(*_didChangeToken);
    }
    _willChangeToken.reset();
    _didChangeToken.reset();
  }

 private:
  // The container is the top screen of the stack that holds it.
  bool IsTopScreen(const Container& container) const {
    const auto navigation = container.navigationController.lock();
    if (!navigation) return false;
    const auto top = navigation->topViewController();
    return top && top.get() == static_cast<const Presentation::UIViewController*>(&container);
  }
  void TabWillChange() {
    const auto* container = this->_viewController.get();
    if (container && IsTopScreen(*container)) this->SetInTransition(true);
  }
  void TabDidChange() {
    const auto* container = this->_viewController.get();
    if (container && IsTopScreen(*container))
      this->SetInTransition(ShouldContinuousBoost(container->currentViewController().get()));
  }

  Engine::ComponentRef<Container> _listened;
  std::optional<typename TabEvent::Token> _willChangeToken, _didChangeToken;
};

}  // namespace Orvex::Performance
