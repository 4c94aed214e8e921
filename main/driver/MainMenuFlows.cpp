#include "engine/core/Scene.h"
#include "main/driver/Player.h"
#include "main/driver/Printers.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

bool DriveMainMenu(Session& session) {
  const bool inMainScene = Engine::SceneManager::GetActiveScene().Name() == "Main";
  if (!inMainScene) session.mainMenuStarted = false;
  if (inMainScene) WatchLastWeeksReplay(session);
  const bool inMain = session.mainMenuStarted && session.loadingScreenHidden && inMainScene;
  if (inMain && !session.mainMenuReported) {
    session.mainMenuReported = true;
    PrintMainMenuState();
    PrintMainTabBadges(session);
  }
  const bool ready = inMain;
  const Options& options = *session.options;
  if (session.accountDeleted && Engine::SceneManager::GetActiveScene().Name() == "Deleted") return true;
  return ready && !options.keepRunning;
}

}  // namespace VNT::Driver
