/*
 * Wires the buttons of five bar items to the screens they open and close. Awake registers a click
 * callback per item, and a click ends in Toggle, which compares the top screen's view with the one
 * the link names. Items, links and item views must be assigned before the bar wakes, since the
 * callbacks capture them then; route data is asked for at the press and so reflects the view's
 * state at that moment.
 */
#include "shell/navigation/NavigationBar.h"

#include "engine/base/TypeName.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Shell {

using Orvex::Core::Dictionary;
using Orvex::Presentation::DeeplinkDefinition;
using Orvex::Presentation::UINavigationBarItem;

namespace {

// The view's provider, holding the view weakly: the bar must not keep a destroyed item alive.
template <class TView>
NavigationBar::DataProvider ProviderOf(const std::shared_ptr<TView>& view) {
  // An empty provider and one whose view has since gone end alike in Toggle: the link opens with
  // an empty map.
  if (!view) return {};
  std::weak_ptr<TView> weak = view;
  return [weak]() -> std::shared_ptr<Dictionary> {
    auto target = weak.lock();
    return target ? target->GetDeeplinkData() : nullptr;
  };
}

}  // namespace

void NavigationBar::Awake() {
  Orvex::Presentation::UINavigationBar::Awake();
  AddToggleAction(_tierButton, _tierDeeplinkDefinition, [] { return std::make_shared<Dictionary>(); });
  AddToggleAction(_missionsNavigationBarItem, _userMissionOverviewDeeplinkDefinition,
                  ProviderOf(_missionNavigationBarItemView));
  AddToggleAction(_seasonResetTrackerNavigationBarItem, _seasonResetTrackerDeeplinkDefinition,
                  ProviderOf(_seasonResetTrackerNavigationBarItemView));
  AddToggleAction(_inboxNavigationBarItem, _inboxDeeplinkDefinition, [] { return std::make_shared<Dictionary>(); });
  AddToggleAction(_eventNavigationBarItem, _eventDeeplinkDefinition, ProviderOf(eventShopBalanceNavigationBarItemView));
}

void NavigationBar::AddToggleAction(const std::shared_ptr<UINavigationBarItem>& barItem,
                                    std::shared_ptr<DeeplinkDefinition> deeplinkDefinition, DataProvider provider) {
  if (!barItem || !barItem->button()) return;
  // The bar holds the item and the item holds this callback, so a strong pointer would close a
  // cycle. IsDestroyed is asked too, because a destroyed component can still be in memory.
  std::weak_ptr<NavigationBar> weak = SharedAs<NavigationBar>();
  barItem->onClick().Add([weak, deeplinkDefinition = std::move(deeplinkDefinition), provider = std::move(provider)] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Toggle(deeplinkDefinition, provider);
  });
}

void NavigationBar::Toggle(const std::shared_ptr<DeeplinkDefinition>& deeplinkDefinition, const DataProvider& provider) {
  if (!_navigationController || !deeplinkDefinition) return;
  const auto top = _navigationController->topViewController();
  if (top) {
    const auto view = top->baseView();
    // A view derived from the link's type does not match, so the press opens the link instead of
    // closing that screen.
    if (view && Engine::TypeOfDynamic(*view) == deeplinkDefinition->type.SystemType()) {
      _navigationController->Remove(top, true);
      return;
    }
  }
  std::shared_ptr<Dictionary> data = provider ? provider() : nullptr;
  if (!data) data = std::make_shared<Dictionary>();
  _navigationController->Open(deeplinkDefinition, std::move(data), true, {}, false);
}

}  // namespace VNT::Shell
