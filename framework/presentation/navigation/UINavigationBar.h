#pragma once
// The strip of buttons above the navigation stack: a back button and a fixed set of items. Each
// time the stack announces that a controller will appear (pushed, uncovered, replacing another):
//   - an OverCurrentContext controller changes nothing;
//   - the back button hides when the controller's definition does not respond to the back key or
//     the stack holds fewer than two controllers; otherwise it shows when its rule (if any) admits
//     the controller, and keeps its visibility when the rule refuses;
//   - every item in array order shows when the definition lists its identifier (by value) and its
//     rule (if any) admits the controller, and hides otherwise. All changes animated.
// Tapping the back button removes the top controller, animated. Single items are found by
// identifier value: the back button first, then `_items` in order (GetItemByIdentifier searches
// `_items` only); an unknown identifier does nothing. Main thread.
#include <memory>
#include <vector>

#include "framework/presentation/navigation/UINavigationBarItem.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class UINavigationController;
class UIViewController;

class UINavigationBar : public UI::UIComponent {
 public:
  std::shared_ptr<UINavigationBarItem> GetItemByIdentifier(const UINavigationBarItemIdentifier& navigationBarItemIdentifier) const;
  void ShowNavigationBarItem(const UINavigationBarItemIdentifier& id, bool animated);
  void HideNavigationBarItem(const UINavigationBarItemIdentifier& id, bool animated);
  void SendNavigationBarItemToFront(const UINavigationBarItemIdentifier& id, bool userInteractionEnabled);
  void SendNavigationBarItemToBack(const UINavigationBarItemIdentifier& id);
  void ShowAllNavigationBarItems(bool animated);
  void HideAllNavigationBarItems(bool animated);

  // Template parts, set before the bar's object is first activated.
  void SetParts(std::vector<std::shared_ptr<UINavigationBarItem>> items, std::shared_ptr<UINavigationBarItem> backButton,
                std::shared_ptr<UINavigationController> navigationController);

 protected:
  void Awake() override;
  void OnDestroy() override;

  // The stack the bar follows; derived bars open and close screens through it.
  std::shared_ptr<UINavigationController> _navigationController;

 private:
  void ApplyOnNavigationBarItem(const UINavigationBarItemIdentifier& id,
                                const std::function<void(UINavigationBarItem&)>& itemFunc);
  void UpdateVisibility(const std::shared_ptr<UIViewController>& controller);

  std::vector<std::shared_ptr<UINavigationBarItem>> _items;
  std::shared_ptr<UINavigationBarItem> _backButton;
  std::uint64_t _willAppearToken = 0;
};

}  // namespace Orvex::Presentation
