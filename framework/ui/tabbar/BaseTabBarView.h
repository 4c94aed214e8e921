#pragma once
// A tab bar with an optional selector (a highlight that jumps to the selected tab) and a typed
// per-tab configuration. On top of UITabBar's order:
//   Awake           the bar's wake (including the first selection), then the selector is sized;
//   AddTabButton    the bar's, then the selector is sized again (one tab wide or high);
//   SetSelectedTab  the bar's, then the selector moves to the index (also for an ignored index).
// The selector moves only while the bar's object is active (itself and in the hierarchy), and at
// the end of the frame, reading the sizes then; a move skipped while inactive is not made up.
// Horizontal: x = selector width × value; vertical: y = H − h × ((n − 1) − value) − h, with H the
// tabs container's height and h the selector's; value = (n − 1) × v (vertical: (1 − v) × (n − 1)).
// Main thread only.
#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/tabbar/UITabBar.h"

namespace Orvex::UI {

template <class TButton>
class BaseTabBarView : public UITabBar {
 public:
  void AddTabButton(UITabBarButton* tabBarButton) override {
    UITabBar::AddTabButton(tabBarButton);
    if (_hasSelector) RecalculateSelectorBounds();
  }
  void SetSelectedTab(int index, bool notifyListeners) override {
    UITabBar::SetSelectedTab(index, notifyListeners);
    MoveSelectorToIndex(index);
  }

  // ConfigureTab for each button in list order, stopping at the first that is not a TButton.
  void Configure() {
    for (int i = 0; i < static_cast<int>(_tabButtons.size()); ++i) {
      auto* tab = dynamic_cast<TButton*>(_tabButtons[i].get());
      if (tab == nullptr) return;
      ConfigureTab(*tab, i);
    }
  }

  virtual void MoveSelectorToIndex(int index) {
    const int n = tabCount();
    MoveSelectorToNormalizedValue(n < 2 ? 0.0f : static_cast<float>(index) / static_cast<float>(n - 1));
  }

  void MoveSelectorToNormalizedValue(float normalizedValue) {
    const int n = tabCount();
    const float value = _flowMode == UITabBarFlowMode::Horizontal ? static_cast<float>(n - 1) * normalizedValue
                                                                   : (1 - normalizedValue) * static_cast<float>(n - 1);
    MoveSelectorTo(value, n);
  }

  // ---- Editor data ----------------------------------------------------------------------------
  bool _hasSelector = false;
  Engine::ComponentRef<Engine::RectTransform> _selector;

 protected:
  virtual void ConfigureTab(TButton& tab, int index) = 0;

  void Awake() override {
    UITabBar::Awake();
    if (_hasSelector) RecalculateSelectorBounds();
  }

 private:
  void MoveSelectorTo(float value, int n) {
    auto* object = GetGameObject();
    if (!_hasSelector || object == nullptr || !object->ActiveSelf() || !object->ActiveInHierarchy()) return;
    auto self = SharedAs<BaseTabBarView>();
    std::weak_ptr<BaseTabBarView> weak = self;
    StartCoroutine(Core::Extensions::RunAtEndOfFrame(self, [weak, value, n] {
      auto bar = weak.lock();
      if (!bar) return;
      auto* selector = bar->_selector.get();
      if (selector == nullptr) return;
      const Engine::Vector2 position = selector->anchoredPosition();
      if (bar->_flowMode == UITabBarFlowMode::Horizontal) {
        selector->SetAnchoredPosition({selector->rect().width * value, position.y});
      } else {
        auto* container = bar->_tabsContainerRectTransform.get();
        const float H = container ? container->rect().height : 0;
        const float h = selector->rect().height;
        selector->SetAnchoredPosition({position.x, H - h * (static_cast<float>(n - 1) - value) - h});
      }
    }));
  }

  void RecalculateSelectorBounds() {
    auto* selector = _selector.get();
    const int n = tabCount();
    if (selector == nullptr || n == 0) return;
    const float share = 1.0f / static_cast<float>(n);
    if (_flowMode == UITabBarFlowMode::Horizontal) {
      selector->SetAnchorMax({share, selector->anchorMax().y});
      selector->SetOffsetMin({0, selector->offsetMin().y});
      selector->SetOffsetMax({0, selector->offsetMax().y});
    } else {
      selector->SetAnchorMax({selector->anchorMax().x, share});
      selector->SetOffsetMin({selector->offsetMin().x, 0});
      selector->SetOffsetMax({selector->offsetMax().x, 0});
      selector->SetPivot({0.5f, 1});
    }
  }
};

}  // namespace Orvex::UI
