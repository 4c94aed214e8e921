#pragma once
// vnt as the player: what it taps and when, one flow per file. The session scene's screens are
// acted on by ActAsPlayer after each frame; the main menu's flows run by DriveMainMenu before each.
#include <atomic>
#include <memory>

namespace VNT::Shell {
class SessionApproveViewController;
class SessionCreateViewController;
}  // namespace VNT::Shell
namespace VNT::Players {
class RosterRevealViewController;
}
namespace VNT::Leagues {
class SessionLeagueJoinViewController;
}

namespace Engine {
class FrameLoop;
}

namespace VNT::Driver {

struct Session;

// ScriptFlow.cpp, --script FILE / --interactive: the script (or standard input) plays the client
// through startup/script's runner in place of vnt's own flows; the run's exit code. `interrupted`
// is read every frame.
int PlayScript(Session& session, Engine::FrameLoop& loop, const std::atomic<bool>& interrupted);

// ---- The session scene (SessionScreens.cpp) ----------------------------------------------------------

// The screen on top of the session's stack, once it is on screen: each screen acted on once; a
// screen that stays on top kStuckAfter (60 s) with nothing to do ends the run.
void ActAsPlayer(Session& session);

// SignInChoiceFlow.cpp: once its choices have faded in, Google Play Games (the guest with --guest).
void ChooseSignIn(Session& session, const std::shared_ptr<VNT::Shell::SessionApproveViewController>& screen);
// The sign-in choice back to choosing after vnt chose: the sign-in failed, which ends the run.
void CheckSignInFailed(Session& session, VNT::Shell::SessionApproveViewController& screen);

// GuestAccountFlow.cpp: account creation with the --guest names (else the default ones), the first free
// logo and continue; with --leave-at-account-creation the run ends there instead.
void FillInAccountCreation(Session& session, const std::shared_ptr<VNT::Shell::SessionCreateViewController>& screen);

// FirstSessionFlow.cpp: the roster reveal's continue until it completes; the league-join step's
// random league once it has loaded.
void FinishRosterReveal(Session& session, const std::shared_ptr<VNT::Players::RosterRevealViewController>& screen);
void JoinARandomLeague(Session& session, const std::shared_ptr<VNT::Leagues::SessionLeagueJoinViewController>& screen);

// ---- The main menu (MainMenuFlows.cpp) ---------------------------------------------------------------

// Once the main menu started: its state printed, then its flows. True when the run is done.
bool DriveMainMenu(Session& session);
// The main menu's state printed once it started (a played session's frames too); true while the
// main menu runs.
bool ReportMainMenu(Session& session);

// Last week's league replay on the main scene's stack (ReplayFlow.cpp): the versus overlay tapped,
// fast frames while it runs, the report printed and closed.
void WatchLastWeeksReplay(Session& session);



}  // namespace VNT::Driver
