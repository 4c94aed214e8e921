/*
 * Gives the listed buttons their click actions, switches the selection between them and destroys
 * them. Clicks and code share one path: the action installed by ConfigureButton ends in
 * SetSelectedTab, which changes _selectedTab between the Will and the Did hooks. The action keeps
 * the index it was configured with, so it relies on the button keeping its place in _tabButtons.
 */
#include "framework/ui/tabbar/UITabBar.h"

#include "engine/core/GameObject.h"

namespace Orvex::UI {

void UITabBar::Awake() {
  UIView::Awake();
  for (int i = 0; i < static_cast<int>(_tabButtons.size()); ++i)
    if (auto* button = _tabButtons[i].get()) ConfigureButton(*button, i);
  if (_setSelectedTabOnAwake) SetSelectedTab(_selectedTab, true);
}

void UITabBar::AddTabButton(UITabBarButton* tabBarButton) {
  // Read before the append: with two buttons listed, the new one gets index 2.
  const int index = static_cast<int>(_tabButtons.size());
  _tabButtons.emplace_back(tabBarButton);
  if (tabBarButton) ConfigureButton(*tabBarButton, index);
}

void UITabBar::ConfigureButton(UITabBarButton& button, int index) {
  // Held weakly, so an action stored in a button does not keep the bar alive.
  std::weak_ptr<UITabBar> weak = SharedAs<UITabBar>();
  auto action = [weak, index] {
    auto bar = weak.lock();
    if (!bar || bar->IsDestroyed() || bar->_selectedTab == index) return;
    bar->SetSelectedTab(index, true);
  };
  if (button._onClickListener) button.onClick.Remove(*button._onClickListener);
  button.SetOnClick(action);
  button._onClickListener = button.onClick.Add(action);
  if (auto* container = _tabsContainerRectTransform.get()) button.GetGameObject()->SetParent(container->GetGameObject());
}

UITabBarButton* UITabBar::ButtonAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_tabButtons.size())) return nullptr;
  return _tabButtons[index].get();
}

void UITabBar::SetSelectedTab(int index, bool notifyListeners) {
  // The size is cast to int before the subtraction, so an empty list gives the bound -1 and index
  // 0 is ignored instead of passing an unsigned wrap-around.
  if (index > static_cast<int>(_tabButtons.size()) - 1 || index < 0) return;
  const int previous = _selectedTab;
  WillSelect(previous, index);
  if (auto* button = ButtonAt(previous)) button->WillUnselect();
  if (auto* button = ButtonAt(index)) button->WillSelect();
  _selectedTab = index;
  DidSelect(previous, index);
  if (auto* button = ButtonAt(previous)) button->DidUnselect();
  if (auto* button = ButtonAt(index)) button->DidSelect();
  if (notifyListeners && onTabSelected) onTabSelected(index);
}

void UITabBar::DestroyAllTabButtons() {
  for (auto it = _tabButtons.rbegin(); it != _tabButtons.rend(); ++it)
    if (auto* button = it->get()) Engine::Destroy(button->GetGameObject());
  _tabButtons.clear();
}

}  // namespace Orvex::UI
