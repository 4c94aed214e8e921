/*
 * Builds the list of the game's modules and registers it as a singleton in the process-wide
 * container, where code that resolves Startup::GameModules finds it. One function creates the list
 * and the other hands it over, so a test can also take the list alone and leave the container
 * untouched. Both are inline, which lets several test sources include the header.
 */
#pragma once
// The game modules as the application composes them (main/VNTApplication.cpp), for tests that run
// the game-level registrators; PutTheGamesModules puts the list into the container.
#include <memory>

#include "framework/core/container/DependencyContainer.h"
#include "game/friends/bootstrap/FriendsModule.h"
#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"
#include "game/market/bootstrap/MarketModule.h"
#include "game/match/bootstrap/MatchModule.h"
#include "game/missions/bootstrap/MissionsModule.h"
#include "game/modes/bootstrap/ModesModule.h"
#include "game/packs/bootstrap/PacksModule.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/profile/bootstrap/ProfileModule.h"
#include "game/progression/bootstrap/ProgressionModule.h"
#include "game/progression/collection-book/bootstrap/ScrapbookModule.h"
#include "game/settings/bootstrap/SettingsModule.h"
#include "game/shop/bootstrap/ShopModule.h"
#include "game/training/bootstrap/TrainingModule.h"
#include "startup/modules/GameModules.h"

namespace VNT::Shell::Testing {

// Every call returns a new, independent list. The chain fixes the order in which the modules are
// added: LeaguesModule comes third, while LeagueScreensModule is added last, after all the others.
inline std::shared_ptr<Startup::GameModules> TheGamesModules() {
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
      .Add<Shop::ShopModule>()
      .Add<Packs::PacksModule>()
      .Add<Profile::ProfileModule>()
      .Add<Settings::SettingsModule>()
      .Add<Match::MatchModule>()
      .Add<Leagues::LeagueScreensModule>();
  return modules;
}

// Must run before anything resolves the list. The container then shares ownership of it.
inline void PutTheGamesModules() {
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Startup::GameModules>(TheGamesModules());
}

}  // namespace VNT::Shell::Testing
