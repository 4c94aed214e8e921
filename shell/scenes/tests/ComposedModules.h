#pragma once
// The game's modules as the client composes them, in the order of vnt's composition
// (main/VNTApplication.cpp): for cases that check what the composed modules register together
// (links, templates) without the entry point's application. vnt's own composition is walked by
// its journeys.
#include <memory>

#include "engine/content/AssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/friends/bootstrap/FriendsModule.h"
#include "game/friends/screens/bootstrap/FriendScreensModule.h"
#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"
#include "game/market/bootstrap/MarketModule.h"
#include "game/market/screens/bootstrap/MarketScreensModule.h"
#include "game/match/bootstrap/MatchModule.h"
#include "game/missions/bootstrap/MissionsModule.h"
#include "game/missions/challenges/screens/bootstrap/ChallengeScreensModule.h"
#include "game/missions/trackers/bootstrap/MissionTrackersModule.h"
#include "game/modes/bootstrap/ModesModule.h"
#include "game/packs/bootstrap/PacksModule.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/screens/bootstrap/PlayerScreensModule.h"
#include "game/profile/bootstrap/ProfileModule.h"
#include "game/progression/bootstrap/ProgressionModule.h"
#include "game/progression/collection-book/bootstrap/ScrapbookModule.h"
#include "game/progression/leaderboards/bootstrap/LeaderboardsModule.h"
#include "game/progression/season-reset/bootstrap/SeasonResetModule.h"
#include "game/settings/bootstrap/SettingsModule.h"
#include "game/shop/bootstrap/ShopModule.h"
#include "game/training/bootstrap/TrainingModule.h"
#include "shell/bootstrap/QVOrvexRegistrators.h"
#include "shell/liveops/bootstrap/LiveOpsModule.h"
#include "startup/modules/GameModules.h"

namespace VNT::Shell::Testing {

inline std::shared_ptr<Startup::GameModules> ComposedModules() {
  auto modules = std::make_shared<Startup::GameModules>();
  modules->Add<Friends::FriendsModule>()
      .Add<Market::MarketModule>()
      .Add<Leagues::LeaguesModule>()
      .Add<Players::PlayersModule>()
      .Add<Playbook::PlaybookModule>()
      .Add<Training::TrainingModule>()
      .Add<Modes::ModesModule>()
      .Add<Missions::MissionsModule>()
      .Add<Progression::ProgressionModule>()
      .Add<Progression::ScrapbookModule>()
      .Add<Leaderboards::LeaderboardsModule>()
      .Add<SeasonReset::SeasonResetModule>()
      .Add<Missions::Trackers::MissionTrackersModule>()
      .Add<Shop::ShopModule>()
      .Add<Packs::PacksModule>()
      .Add<Profile::ProfileModule>()
      .Add<Settings::SettingsModule>()
      .Add<Match::MatchModule>()
      .Add<Leagues::LeagueScreensModule>()
      .Add<Players::PlayerScreensModule>()
      .Add<Missions::ChallengeScreensModule>()
      .Add<Market::MarketScreensModule>()
      .Add<Friends::FriendScreensModule>()
      .Add<LiveOps::LiveOpsModule>();
  return modules;
}

// The composed modules' types and templates registered as the start-up's presentation place does
// (the modules in the container, their asset types, the presentation registrator).
inline void RegisterComposedTemplates() {
  Engine::AssetRegistry::Clear();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  auto modules = ComposedModules();
  modules->CheckNeeds();
  container.RegisterSingleton<Startup::GameModules>(modules);
  for (const auto& module : modules->All()) module->RegisterAssetTypes();
  QVOrvexPresentationDependencyRegistrator().Register(container);
}

}  // namespace VNT::Shell::Testing
