#include "engine/core/Scene.h"
#include "main/driver/Player.h"
#include "main/driver/Printers.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

bool DriveMainMenu(Session& session) {
  const auto now = Clock::now();
  const bool inMainScene = Engine::SceneManager::GetActiveScene().Name() == "Main";
  if (!inMainScene) session.mainMenuStarted = false;
  if (inMainScene) WatchLastWeeksReplay(session);
  const bool inMain = session.mainMenuStarted && session.loadingScreenHidden && inMainScene;
  if (inMain && !session.mainMenuReported) {
    session.mainMenuReported = true;
    PrintMainMenuState();
    PrintMainTabBadges(session);
  }
  if (inMain) BackgroundFromMainMenu(session, now);
  const bool ready = inMain && BackAndSettled(session, now);
  const Options& options = *session.options;
  const bool quickGameDone = !options.quickGame || (ready && PlayAQuickGame(session));
  const bool trainingCentreDone = !options.trainingCentre || (ready && quickGameDone && RunTheTrainingCentre(session));
  const bool webPaymentReturnDone =
      !options.webPaymentReturn || (ready && trainingCentreDone && ReturnFromTheWebShop(session));
  if (session.accountDeleted && Engine::SceneManager::GetActiveScene().Name() == "Deleted") return true;
  if (options.maintenance) return DriveMaintenance(session, ready);
  return ready && quickGameDone && trainingCentreDone &&
         webPaymentReturnDone && !options.keepRunning;
}

}  // namespace VNT::Driver
