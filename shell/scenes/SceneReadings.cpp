/*
 * Turns live client state into short text: the current league, the mission count, pending local
 * notifications and the screen a view type stands for. The league and mission readers check the
 * shared container for their interface before resolving it, the notification reader asks the
 * installed scheduler, and the route lookup depends on its argument alone.
 */
#include "shell/scenes/SceneReadings.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/platform/LocalNotifications.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/missions/presentation/UserMissions.h"
#include "game/notifications/data/MobileNotificationExtensions.h"
#include "game/players/presentation/RosterRevealView.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "shell/session/SessionApproveView.h"
#include "shell/session/SessionCreateView.h"
#include "startup/screens/SessionLeagueJoinView.h"

namespace VNT::Shell {

namespace {

// Without a default label, compilers that check enum switches can point out an unhandled phase. An
// unlisted value reads as "?", so SessionLeagueLine has text to append.
const char* PhaseName(Leagues::LeagueState state) {
  switch (state) {
    case Leagues::LeagueState::RegularSeason: return "RegularSeason";
    case Leagues::LeagueState::PlayOffs: return "PlayOffs";
    case Leagues::LeagueState::WorldChampionship: return "WorldChampionship";
    case Leagues::LeagueState::PostSeason: return "PostSeason";
    case Leagues::LeagueState::PreSeason: return "PreSeason";
  }
  return "?";
}

}  // namespace

std::string SessionLeagueLine() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Empty text means the interface is not registered; a registered one without a current league
  // gives "no league" instead.
  if (!container.IsRegistered(Engine::TypeOf<Leagues::ILeague>())) return {};
  const auto& league = container.Resolve<Leagues::ILeague>()->current();
  if (!league) return "session league: no league";
  return "session league: " + std::to_string(league->id) + ", week " + std::to_string(league->week) + ", " +
         PhaseName(Leagues::LeagueViewModelExtensions::GetState(*league)) + ", " + std::to_string(league->franchiseCount) + " franchises";
}

std::string UserMissionsLine() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<Missions::IUserMissions>())) return {};
  const auto& missions = container.Resolve<Missions::IUserMissions>()->current();
  // A null list counts as 0, so it reads the same as an empty one.
  return "user missions: " + std::to_string(missions ? missions->size() : 0) + " in the session list";
}

std::vector<std::string> PendingLocalNotificationLines() {
  auto scheduler = Engine::LocalNotificationScheduler().Installed();
  // No scheduler, no answer from it and an empty list all end in the single "none" line.
  auto pending = scheduler ? scheduler->PendingNotifications() : std::nullopt;
  if (!pending || pending->empty()) return {"local notifications pending: none"};
  std::vector<std::string> lines;
  for (const auto& entry : *pending) {
    const auto* n = entry ? entry->notification.get() : nullptr;
    if (!n) continue;
    // A missing id prints as -1 and the title goes in unescaped: id 7, title Cup and 90 seconds
    // left end in 7 "Cup" in 90 s.
    lines.push_back("local notification pending: " + std::to_string(n->id.value_or(-1)) + " \"" + n->title + "\" in " +
                    std::to_string(Notifications::MobileNotificationExtensions::GetTimeRemaining(n)) + " s");
  }
  return lines;
}

// Compares type identity, so a concrete view class that implements a listed interface still gets
// the empty string.
std::string SessionRouteName(const Engine::TypeInfo* viewType) {
  if (viewType == Engine::TypeOf<ISessionApproveView>()) return "the sign-in choice";
  if (viewType == Engine::TypeOf<ISessionCreateView>()) return "account creation";
  if (viewType == Engine::TypeOf<Players::IRosterRevealView>()) return "the roster reveal";
  if (viewType == Engine::TypeOf<Players::IRosterRevealPlayerListView>()) return "the roster reveal's player list";
  if (viewType == Engine::TypeOf<Players::IRosterRevealPlayerInformationView>()) return "the roster reveal's player information";
  if (viewType == Engine::TypeOf<Startup::ISessionLeagueJoinView>()) return "the league-join step";
  return {};
}

}  // namespace VNT::Shell
