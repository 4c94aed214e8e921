/*
 * Lets the engine's screen reader describe the client's own UI components. Each registered
 * function reads the live state of one component type into an Element; here it returns true after
 * changing the element and false when it left it untouched. InstallClientReaders is the entry
 * point and registers the whole set once.
 */
#include "startup/script/ClientReaders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/reader/ScreenReader.h"
#include "framework/collection-view/engine/UICollectionViewBase.h"
#include "framework/collection-view/engine/UICollectionViewCell.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "framework/ui/tabbar/UITabBarButton.h"

namespace VNT::Script {

namespace {

using Engine::Reader::Element;
using Engine::Reader::Kind;

void AddReaders() {
  Engine::Reader::AddComponentReader<Orvex::UI::UITabBar>([](const Orvex::UI::UITabBar& bar, Element& element) {
    element.kind = Kind::Tabs;
    element.count = bar.tabCount();
    return true;
  });
  // A tab bar shows its selection by style alone, so the button is marked from the bar above it.
  Engine::Reader::AddComponentReader<Orvex::UI::UITabBarButton>(
      [](const Orvex::UI::UITabBarButton& button, Element& element) {
        // Climbs from the parent upwards and lets the nearest bar decide, so with nested bars an
        // outer one is not consulted. A button outside a bar runs out of parents and gets no mark.
        for (const Engine::GameObject* above = button.GetGameObject()->Parent(); above; above = above->Parent()) {
          auto bar = above->GetComponent<Orvex::UI::UITabBar>();
          if (!bar) continue;
          const auto* selected = bar->GetTabAtIndex<Orvex::UI::UITabBarButton>(bar->selectedTab());
          // Compares addresses, so a null selected tab matches no button.
          if (selected != &button) return false;
          element.selected = true;
          return true;
        }
        return false;
      });
  Engine::Reader::AddComponentReader<Orvex::UI::TaskNotificationIndicatorView>(
      [](const Orvex::UI::TaskNotificationIndicatorView& badge, Element& element) {
        // An amount of 0 yields no badge at all, while 3 yields the text \"3\".
        if (badge.shownAmount() < 1) return false;
        element.kind = Kind::Badge;
        element.text = std::to_string(badge.shownAmount());
        return true;
      });
  Engine::Reader::AddComponentReader<Orvex::CollectionView::UICollectionViewBase>(
      [](const Orvex::CollectionView::UICollectionViewBase& list, Element& element) {
        element.kind = Kind::List;
        element.actionable = true;
        element.count = list.ItemCount();
        return true;
      });
  // The list's count is of its items: a section's header or footer is a cell but none of them.
  Engine::Reader::AddComponentReader<Orvex::CollectionView::UICollectionViewCell<>>(
      [](const Orvex::CollectionView::UICollectionViewCell<>& cell, Element& element) {
        // Ordinary cells are left as they are. In a list of ten items with one header, the count
        // is 10, so the header must not pass for a row.
        if (cell.IndexPath.type != Orvex::CollectionView::UICollectionViewCellType::Header &&
            cell.IndexPath.type != Orvex::CollectionView::UICollectionViewCellType::Footer)
          return false;
        element.row = false;
        return true;
      });
}

}  // namespace

void InstallClientReaders() {
  // The static is initialized on the first call only, even with concurrent callers, so repeated
  // calls do not register the readers twice. The comma expression runs AddReaders and yields true
  // as the stored value.
  static const bool installed = (AddReaders(), true);
  (void)installed;
}

}  // namespace VNT::Script
