#pragma once
// A row (or column) of tab buttons of which one is selected. Hook order of one selection,
// SetSelectedTab(index, notifyListeners):
//   1. an index past the last button: nothing at all;
//   2. bar WillSelect(previous, index); button[previous] WillUnselect; button[index] WillSelect;
//   3. the selected index becomes `index`;
//   4. bar DidSelect(previous, index); button[previous] DidUnselect; button[index] DidSelect;
//   5. onTabSelected(index) when notifyListeners.
// Selecting the selected tab runs every step (that button hears unselect, then select); this is
// how the selection made when the bar wakes styles the first tab. A click selects its button's tab
// unless it is selected already.
//
// Waking: the view's wake, then every listed button is configured with its index (one click
// action each, reparented under the tabs container keeping its local placement), then, with
// _setSelectedTabOnAwake, SetSelectedTab(_selectedTab, true). Clearing the buttons keeps the
// selected index. A negative index, or a previous tab that no longer exists, selects nothing for
// the missing button. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "framework/ui/tabbar/UITabBarFlowMode.h"

namespace Orvex::UI {

class UITabBar : public UIView {
 public:
  // Appends the button and configures it with its new index.
  virtual void AddTabButton(UITabBarButton* tabBarButton);
  virtual void SetSelectedTab(int index, bool notifyListeners);

  template <class T>
  T* GetTabAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_tabButtons.size())) return nullptr;
    return dynamic_cast<T*>(_tabButtons[index].get());
  }
  // Destroys every button's object, last to first, and empties the list.
  void DestroyAllTabButtons();
  // Empties the list; the buttons' objects stay.
  void ClearAllTabButtons() { _tabButtons.clear(); }
  int selectedTab() const noexcept { return _selectedTab; }
  int tabCount() const noexcept { return static_cast<int>(_tabButtons.size()); }

  std::function<void(int)> onTabSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::RectTransform> _tabsContainerRectTransform;
  UITabBarFlowMode _flowMode = UITabBarFlowMode::Horizontal;
  std::vector<Engine::ComponentRef<UITabBarButton>> _tabButtons;
  int _selectedTab = 0;
  bool _setSelectedTabOnAwake = true;

 protected:
  virtual void WillSelect(int previousPage, int currentPage) {}
  virtual void DidSelect(int previousPage, int currentPage) {}
  void Awake() override;

 private:
  void ConfigureButton(UITabBarButton& button, int index);
  UITabBarButton* ButtonAt(int index) const;
};

}  // namespace Orvex::UI
