// The first session's steps after account creation: the roster reveal (continue until it
// completes) and the league-join step (a random league once the button takes taps).
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/players/presentation/RosterRevealViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void FinishRosterReveal(Session& session, const std::shared_ptr<VNT::Players::RosterRevealViewController>& screen) {
  if (!screen->presenter() || !screen->view || !screen->view->continueButton) return;
  session.actedOn = screen;
  Print("roster reveal: continue");
  screen->view->continueButton->onClick.Raise();
}

void JoinARandomLeague(Session& session, const std::shared_ptr<VNT::Leagues::SessionLeagueJoinViewController>& screen) {
  if (!screen->presenter() || !screen->view) return;
  auto* button = screen->view->randomLeagueButton;
  auto* content = screen->view->entryContainer;
  // Once the step has loaded: its content shown and the random league open to taps.
  if (!button || !button->interactable() || (content && !content->interactable())) return;
  session.actedOn = screen;
  Print("league join: a random league");
  button->onClick.Raise();
}

}  // namespace VNT::Driver
