#pragma once
// The player's part of a run: a played session (ScriptFlow.cpp) taps the screens; a run without one
// goes on until the main menu started (MainMenuFlows.cpp), before each frame.
#include <atomic>

namespace Engine {
class FrameLoop;
}

namespace VNT::Driver {

struct Session;

// ScriptFlow.cpp, --script FILE / --interactive: the script (or standard input) plays the client
// through startup/script's runner; the run's exit code. `interrupted`
// is read every frame.
int PlayScript(Session& session, Engine::FrameLoop& loop, const std::atomic<bool>& interrupted);

// ---- The main menu (MainMenuFlows.cpp) ---------------------------------------------------------------

// A run without a played session: the main menu's state printed once it started. True when the run
// is done.
bool DriveMainMenu(Session& session);
// The main menu's state printed once it started (a played session's frames too); true while the
// main menu runs.
bool ReportMainMenu(Session& session);

}  // namespace VNT::Driver
