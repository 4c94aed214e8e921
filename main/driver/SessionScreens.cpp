#include <chrono>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"
#include "shell/session/SessionApproveView.h"
#include "shell/session/SessionCreateView.h"

namespace VNT::Driver {

void ActAsPlayer(Session& session) {
  // The session scene's stack may outlive its scene in a holder's hands (a listener that resolved
  // it): once destroyed it has nothing to act on.
  auto stack = session.sessionNavigation.lock();
  auto top = stack && !stack->IsDestroyed() ? stack->topViewController() : nullptr;
  if (!top || top->IsDestroyed() || !top->GetGameObject()) return;
  if (top != session.waitingFor.lock()) {
    session.waitingFor = top;
    session.waitingSince = Clock::now();
  } else if (top != session.actedOn.lock() && Clock::now() - session.waitingSince > kStuckAfter) {
    Fail(session, "a session screen stayed on top for " + std::to_string(kStuckAfter.count()) +
                      " s without a choice to make");
    return;
  }
  // A screen is acted on once it is on screen: awake, started and appeared.
  if (!top->GetGameObject()->ActiveInHierarchy() || !top->HasStarted() || !top->hasAppearedBefore()) return;
  if (top == session.actedOn.lock()) {
    if (auto approve = std::dynamic_pointer_cast<VNT::Shell::SessionApproveViewController>(top)) CheckSignInFailed(session, *approve);
    return;
  }
  if (auto approve = std::dynamic_pointer_cast<VNT::Shell::SessionApproveViewController>(top)) {
    ChooseSignIn(session, approve);
  } else if (auto create = std::dynamic_pointer_cast<VNT::Shell::SessionCreateViewController>(top)) {
    FillInAccountCreation(session, create);
  } else if (auto reveal = std::dynamic_pointer_cast<VNT::Players::RosterRevealViewController>(top)) {
    FinishRosterReveal(session, reveal);
  } else if (auto join = std::dynamic_pointer_cast<VNT::Leagues::SessionLeagueJoinViewController>(top)) {
    JoinARandomLeague(session, join);
  }
}

}  // namespace VNT::Driver
