/*
 * Raises the main navigation's quit event at most once per session, setting both flags first so
 * its handlers already see them.
 */
#include <memory>

#include "framework/presentation/navigation/UINavigationController.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void AskToQuit(Session& session) {
  if (session.quitAsked) return;
  session.quitAsked = true;
  session.answerQuitAlert = true;
  Print("back key at the root");
  if (auto navigation = session.mainNavigation.lock()) navigation->OnUserWantsToQuit.Raise();
}

}  // namespace VNT::Driver
