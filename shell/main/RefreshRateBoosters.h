#pragma once
// The game's refresh-rate boosters.
//
//   RefreshRateLoadingScreenBooster       loading screen brought to the front (did-appear): the
//                                         continuous boost on; it never switches it off (the
//                                         navigation and tab boosters set it at the next change)
//   RefreshRateToastOverlayBooster        toast shown or hidden: a boost of the full duration, loops
//                                         counted, of the toast's timeline just started (the manager
//                                         never shortens a running boost)
//   RefreshRateMissionCompletedToastOverlayBooster   a mission toast shown: a boost of its appear
//                                         timeline's full duration, loops counted
//   RefreshRateMainTabViewControllerTransitionBoost   the framework's tab-transition booster for
//                                         the main tab screen
//   RefreshRatePlatoonTabBarViewTransitionBoost       the framework's tab-bar booster for the
//                                         platoon tab bar (reselection and index 0 first: none)
// Subscriptions are made on wake (the loading-screen booster: on start) and dropped when destroyed.
// Main thread.
#include <memory>
#include <optional>

#include "shell/main/MainTabViewController.h"
#include "startup/overlays/ToastOverlayApplicationStateListener.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"
#include "framework/services/performance/presentation/BaseRefreshRateTabBarViewBooster.h"
#include "framework/services/performance/presentation/BaseRefreshRateTabViewControllerTransitionBooster.h"
#include "game/missions/screens/MissionApplicationStateListener.h"
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {

class RefreshRateLoadingScreenBooster : public Orvex::Performance::BaseRefreshRateBooster {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::weak_ptr<UI::UILoadingScreenSingleton> _instance;
  std::optional<Engine::Event<>::Token> _token;
};

class RefreshRateToastOverlayBooster : public Orvex::Performance::BaseRefreshRateBooster {
 public:
  Engine::ComponentRef<Startup::ToastOverlayApplicationStateListener> _applicationStateListener;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BoostFor(Startup::ToastView* toast);
  std::optional<Engine::Event<Startup::ToastView*>::Token> _showToken, _hideToken;
};

class RefreshRateMissionCompletedToastOverlayBooster : public Orvex::Performance::BaseRefreshRateBooster {
 public:
  Engine::ComponentRef<Missions::MissionApplicationStateListener> _applicationStateListener;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<Engine::Event<Missions::MissionCompletedToastView*>::Token> _showToken;
};

class RefreshRateMainTabViewControllerTransitionBoost
    : public Orvex::Performance::BaseRefreshRateTabViewControllerTransitionBooster<MainTabView, Startup::MainTabBarView> {};

class RefreshRatePlatoonTabBarViewTransitionBoost
    : public Orvex::Performance::BaseRefreshRateTabBarViewBooster<UI::PlatoonTabBarView> {};

}  // namespace VNT::Shell
