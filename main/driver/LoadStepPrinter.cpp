#include <cstdint>
#include <exception>
#include <string>

#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"
#include "shell/loadscreen/LoadScreenPresenter.h"
#include "shell/loadscreen/LoadScreenWindow.h"

namespace VNT::Driver {

namespace {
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

// The session league the load's league step left: "session league: 12, week 9, RegularSeason, 32
// franchises", or "session league: no league".
void PrintSessionLeague() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<Leagues::ILeague>())) return;
  const auto& league = container.Resolve<Leagues::ILeague>()->current();
  if (!league) {
    Print("session league: no league");
    return;
  }
  Print("session league: " + std::to_string(league->id) + ", week " + std::to_string(league->week) + ", " +
        PhaseName(Leagues::LeagueViewModelExtensions::GetState(*league)) + ", " + std::to_string(league->franchiseCount) +
        " franchises");
}
}  // namespace

void HookLoadScreen(Session& session) {
  if (session.loadHooked) return;
  auto controller = session.loadScreen.lock();
  if (!controller || !controller->presenter()) return;
  session.loadHooked = true;
  static const char* const kSteps[] = {"", "content version and segmentation", "content preload", "user preload",
                                       "franchise preload", "reward claims", "friends", "seasons", "pending fixtures",
                                       "market preload", "league", "done"};
  const auto& presenter = controller->presenter();
  presenter->onStepCompleted().Add([](std::int32_t step, double seconds) {
    const char* name = step >= 1 && step <= 11 ? kSteps[step] : "?";
    Print("load step " + std::to_string(step) + " (" + name + "): " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
    if (step == 11) PrintSessionLeague();
  });
  Session* run = &session;
  presenter->onLoadFailed().Add([run](std::exception_ptr error) { Fail(*run, "the load ended: " + ErrorText(error)); });
}

}  // namespace VNT::Driver
