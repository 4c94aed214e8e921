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
  if (inMain) PrintShopPage(session);
  if (inMain) BackgroundFromMainMenu(session, now);
  const bool ready = inMain && BackAndSettled(session, now);
  const Options& options = *session.options;
  const bool trainingCentreDone = !options.trainingCentre || (ready && RunTheTrainingCentre(session));
  const bool productTrackDone = !options.productTrack || (ready && trainingCentreDone && RunTheProductTrack(session));
  const bool packOpeningDone = options.openPack.empty() || (ready && trainingCentreDone && OpenAPack(session));
  const bool webPaymentReturnDone =
      !options.webPaymentReturn || (ready && trainingCentreDone && ReturnFromTheWebShop(session));
  if (session.accountDeleted && Engine::SceneManager::GetActiveScene().Name() == "Deleted") return true;
  if (options.maintenance) return DriveMaintenance(session, ready);
  // The shop page is printed once its first load ended and its remote pictures arrived; a run
  // without one does not wait for it.
  const bool shopPageDone =
      (session.shopPageReported && !session.shopPageWaitsForPictures) || session.shopPage.expired();
  return ready && trainingCentreDone && productTrackDone && packOpeningDone &&
         webPaymentReturnDone && shopPageDone && !options.keepRunning;
}

}  // namespace VNT::Driver
