#pragma once
// The game's navigation bar: the framework bar (UINavigationBar.h: items shown and hidden before
// each screen) with five items wired to the screens they open and close. When it wakes, after the
// base's wake, each item gets one toggle, in the order tier, missions, season-reset tracker, inbox,
// event shop. A toggle press:
//   1. when the view of the stack's top screen is exactly the view type its deep link names, the
//      top screen is removed (animated): pressing the item of the open screen closes it;
//   2. otherwise the deep link is opened (animated, not forced) with the provider's map, or an
//      empty map without a provider or when the provider gives none.
// Route data: tier and inbox an empty map; missions {"mission"}; the tracker the tracker view's;
// the event shop {"CurrencyIdentifier"}. The tier item is the user item
// (Progression::UserNavigationBarItemView), whose link opens the tier overview; the season-reset
// tracker's view sits on its item, so its remote switch hides the item. Main thread.
#include <functional>
#include <memory>

#include "shell/navigation/EventShopBalanceNavigationBarItemView.h"
#include "shell/navigation/MissionNavigationBarItemView.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UINavigationBar.h"
#include "game/progression/presentation/SeasonResetTrackerNavigationBarItemView.h"

namespace VNT::Shell {

class NavigationBar : public Orvex::Presentation::UINavigationBar {
 public:
  using DataProvider = std::function<std::shared_ptr<Orvex::Core::Dictionary>()>;

  void AddToggleAction(const std::shared_ptr<Orvex::Presentation::UINavigationBarItem>& barItem,
                       std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> deeplinkDefinition,
                       DataProvider provider = {});

  // ---- Editor data ----
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> _tierButton;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> _tierDeeplinkDefinition;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> _missionsNavigationBarItem;
  std::shared_ptr<MissionNavigationBarItemView> _missionNavigationBarItemView;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> _userMissionOverviewDeeplinkDefinition;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> _inboxNavigationBarItem;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> _inboxDeeplinkDefinition;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> _seasonResetTrackerNavigationBarItem;
  std::shared_ptr<Progression::SeasonResetTrackerNavigationBarItemView> _seasonResetTrackerNavigationBarItemView;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> _seasonResetTrackerDeeplinkDefinition;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> _eventNavigationBarItem;
  std::shared_ptr<EventShopBalanceNavigationBarItemView> eventShopBalanceNavigationBarItemView;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> _eventDeeplinkDefinition;

 protected:
  void Awake() override;

 private:
  void Toggle(const std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& deeplinkDefinition,
              const DataProvider& provider);
};

}  // namespace VNT::Shell
