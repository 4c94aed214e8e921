// The first session's steps after account creation: the roster reveal (each platoon skipped, then
// continued from, until it completes) and the league-join step (a random league once the button takes taps).
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/ui/buttons/BaseButton.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void FinishRosterReveal(Session& session, const std::shared_ptr<VNT::Players::RosterRevealViewController>& screen) {
  if (!screen->presenter() || !screen->view || !screen->view->continueButton) return;
  auto& view = *screen->view;
  using State = VNT::Players::RosterRevealView::State;
  // A platoon being revealed is skipped; a revealed one is continued from. The intro and the wait
  // for the roster are the reveal's own.
  if (const auto& reveal = view.platoonRevealSequence(); reveal && reveal.IsPlaying()) {
    if (!view.skipAnimationButton) return;
    Print("roster reveal: skip");
    view.skipAnimationButton->onClick.Raise();
    return;
  }
  if (view.state() < State::Defense) return;
  if (view.state() == State::Completed) session.actedOn = screen;
  Print("roster reveal: continue");
  view.continueButton->onClick.Raise();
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
