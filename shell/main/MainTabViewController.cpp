/*
 * Builds the main screen's pages and tab buttons from the layout and moves between them, by tab
 * changes or by deep-link messages. Configure asks for the unrestricted tabs, creates a page and a
 * button for each, and passes the pages to the base class with a starting index. Grid pages are
 * created with invisible tiles, which an appear animation brings in later, so hiding and animating
 * must stay paired. Work that waits for the tab list holds the screen weakly and stops if it has
 * gone.
 */
#include "shell/main/MainTabViewController.h"

#include <utility>
#include <vector>

#include "shell/transitions/ScreenTransitions.h"
#include "engine/anim/Tweening.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/tabs/TabViewController.h"

namespace VNT::Shell {

using namespace Orvex::Presentation;

namespace {

// The page as a grid that has never been shown, or null for other pages and for grids that have
// already appeared. Configure uses it to choose which tiles to hide, TabWillChange to choose which
// grid to animate.
std::shared_ptr<GridViewController> NewGrid(const std::shared_ptr<UIViewController>& page) {
  auto grid = std::dynamic_pointer_cast<GridViewController>(page);
  return grid && !grid->hasAppearedBefore() ? grid : nullptr;
}

// Null when the template has no object or its copy has no button component; Configure then adds
// the page without a button.
Orvex::UI::BaseTabBarButton* CopyButton(const Orvex::UI::BaseTabBarButton& buttonTemplate,
                                        const std::shared_ptr<TabDefinition>& tab) {
  Engine::GameObject* original = buttonTemplate.GetGameObject();
  if (!original) return nullptr;
  auto copy = Engine::Instantiate(*original)->GetComponent<Orvex::UI::BaseTabBarButton>();
  if (!copy) return nullptr;
  copy->ShowIcon(true);
  copy->ShowTitle(true);
  copy->SetDefinition(tab);
  // The copy starts with the template's values, so a tab without notifications is given an empty
  // set explicitly.
  copy->SetTaskNotificationIdentifiers(tab->hasTaskNotification ? tab->taskNotificationIdentifiers
                                                                : Orvex::UI::TaskNotificationIdentifiers{});
  copy->Configure();
  return copy.get();
}

}  // namespace

// An injection method rather than a C++ constructor: the object already exists when it runs, so it
// can give the bus a shared pointer to itself.
void MainTabViewController::Constructor(std::shared_ptr<IContentRestrictionHandler> contentRestrictionHandler,
                                        std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _contentRestrictionHandler = std::move(contentRestrictionHandler);
  _messageBus = std::move(messageBus);
  if (_messageBus) _messageBus->Subscribe(SharedAs<MainTabViewController>());
}

void MainTabViewController::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseTabViewController::CollectInjectionMethods(methods);
  methods.Add(&MainTabViewController::Constructor);
}

// With five tabs, index 3 is kept and 4 gives 0. The count is made signed before the subtraction,
// so an empty list compares against -1 and not a huge unsigned number.
std::int32_t MainTabViewController::InitialPage(std::int32_t initialIndex, std::size_t availableTabs) {
  return initialIndex < static_cast<std::int64_t>(availableTabs) - 1 ? initialIndex : 0;
}

Engine::Task<LayoutDefinition::TabList> MainTabViewController::AvailableTabsAsync() const {
  if (!_layoutDefinition) throw Engine::InvalidOperationException("The main tab screen has no layout.");
  return _layoutDefinition->GetUnrestrictedTabsAsync(_contentRestrictionHandler, nullptr);
}

Engine::Task<void> MainTabViewController::Configure() {
  // The screen may be destroyed while the tabs are fetched. The guard does not keep it alive;
  // locking it after the await either ends the method or holds the screen until the method is
  // done.
  Engine::WeakGuard guard(this);
  RemoveAllTabs();
  const auto tabs = co_await AvailableTabsAsync();
  auto self = guard.Lock();
  if (!self) co_return;
  std::vector<std::shared_ptr<UIViewController>> pages;
  try {
    for (const auto& tab : tabs) {
      if (!tab) continue;
      auto page = Orvex::Presentation::internal::InstantiateTabScreen(*tab);
      // The pages lie side by side in one scroll view: each clips what it holds to its own rect, so
      // a part of one laid out beyond it (a list's cell) neither shows over the page in view nor
      // takes the touches meant for it.
      if (auto* object = page ? page->GetGameObject() : nullptr; object && !object->GetComponent<Engine::RectMask2D>())
        object->AddComponent<Engine::RectMask2D>();
      if (auto grid = NewGrid(page)) {
        // A new instance has not started yet: its tiles are read from its hierarchy now.
        if (grid->tileViewControllers().empty()) grid->LinkChildViewControllers();
        // Hidden at once so the tiles do not flash at full opacity before their appear animation.
        for (const auto& tile : grid->tileViewControllers()) Transitions::SetOpacityAtOnce(tile, 0);
      }
      pages.push_back(page);
      if (auto* buttonTemplate = _button.get()) {
        auto* button = CopyButton(*buttonTemplate, tab);
        if (auto* bar = _tabBar.get(); bar && button) bar->AddTabButton(button);
      }
    }
  } catch (...) {
    // The pages made so far have not reached SetViewControllers, so they are released here before
    // the error goes on to the caller.
    Orvex::Presentation::internal::ReleaseTabScreens(pages);
    throw;
  }
  // Must come before the next line, which moves the pages away and with them their count.
  const auto initial = InitialPage(_layoutDefinition->initialIndex, pages.size());
  SetViewControllers(std::move(pages), initial);
}

void MainTabViewController::TabWillChange(std::int32_t fromTab, std::int32_t toTab) {
  BaseTabViewController::TabWillChange(fromTab, toTab);
  if (fromTab == toTab) return;
  // A grid that has appeared before gives null here, so its tiles animate in only the first time.
  auto grid = NewGrid(currentViewController());
  if (!grid) return;
  auto appear = grid->GenerateAppear();
  appear.SetDelay(_initialGridAppearDelay);
  // Ties the animation to the grid whose tiles it changes.
  appear.SetLink(*grid);
  appear.Play();
}

// Adds the current page's grid animation to the screen's own. Inserted at time 0, it runs
// alongside the screen's animation instead of after it. Without a grid, the screen's animation is
// returned as it was.
Engine::Sequence MainTabViewController::Combined(Engine::Sequence own, bool withGrid, bool appear) {
  if (!withGrid) return own;
  auto grid = std::dynamic_pointer_cast<GridViewController>(currentViewController());
  if (!grid) return own;
  own.Insert(0, appear ? grid->GenerateAppear() : grid->GenerateDisappear());
  return own;
}

Engine::Sequence MainTabViewController::GenerateAppear(PresentationMode fromPresentationMode) {
  // With no animation configured, an empty sequence stands in, so the grid's animation still has
  // something to be inserted into.
  auto own = _appearAnimation ? _appearAnimation->GenerateSequence() : Engine::Tweening::Sequence();
  return Combined(std::move(own), fromPresentationMode == PresentationMode::FullScreen, true);
}

// Mirrors GenerateAppear: the grid takes part only when the other side of the transition is full
// screen.
Engine::Sequence MainTabViewController::GenerateDisappear(PresentationMode toPresentationMode) {
  auto own = _disappearAnimation ? _disappearAnimation->GenerateSequence() : Engine::Tweening::Sequence();
  return Combined(std::move(own), toPresentationMode == PresentationMode::FullScreen, false);
}

void MainTabViewController::OnMessage(const DeepLinkMainTabMessage& message) { ScrollToTab(message.tab, true); }

void MainTabViewController::OnMessage(const Shop::DeepLinkToStoreMessage& message) {
  ShowStoreAsync(message.location).Forget();
}

// Picks the way to the store by what is on top of the navigation stack: this screen scrolls to its
// store tab, a shop view already open scrolls to the location, and anything else gets the store
// opened over it.
Engine::Task<void> MainTabViewController::ShowStoreAsync(Shop::ShopLocation location) {
  Engine::WeakGuard guard(this);
  const auto tabs = co_await AvailableTabsAsync();
  auto self = guard.Lock();
  if (!self) co_return;
  // The store is taken to be the last available tab, so a layout must keep it there. With five
  // tabs it is index 4.
  const auto store = static_cast<std::int32_t>(tabs.size()) - 1;
  if (currentTab() == store) co_return;
  auto navigation = navigationController.lock();
  if (!navigation) co_return;
  auto top = navigation->topViewController();
  if (top.get() == this) {
    ScrollToTab(store, true);
    co_return;
  }
  if (top)
    if (auto* shop = dynamic_cast<Shop::IShopView*>(top->baseView().get())) {
      shop->ScrollToLocation(location);
      co_return;
    }
  // The location travels as an integer under this key, so the screen that opens has to read it
  // back the same way.
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("ShopLocation", Orvex::Core::Value(static_cast<std::int32_t>(location)));
  navigation->Open(_storeOverlayDeepLinkDefinition, parameters, true, {}, false);
}

}  // namespace VNT::Shell
