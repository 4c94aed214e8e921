/*
 * Tells whether the main menu is up, prints its state the first time it is, and decides from that
 * whether the run is done.
 */
#include "engine/core/Scene.h"
#include "main/driver/Player.h"
#include "main/driver/Printers.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

bool ReportMainMenu(Session& session) {
  const bool inMainScene = Engine::SceneManager::GetActiveScene().Name() == "Main";
  // Returning to "Main" needs a new started message; mainMenuReported stays set, so nothing is
  // printed twice.
  if (!inMainScene) session.mainMenuStarted = false;
  const bool inMain = session.mainMenuStarted && session.loadingScreenHidden && inMainScene;
  if (inMain && !session.mainMenuReported) {
    session.mainMenuReported = true;
    PrintMainMenuState();
    PrintMainTabBadges(session);
  }
  return inMain;
}

bool DriveMainMenu(Session& session) {
  const bool ready = ReportMainMenu(session);
  const Options& options = *session.options;
  // A finished deletion ends the run even with keepRunning.
  if (session.accountDeleted && Engine::SceneManager::GetActiveScene().Name() == "Deleted") return true;
  return ready && !options.keepRunning;
}

}  // namespace VNT::Driver
