#include <exception>

#include "game/ui/buttons/BaseButton.h"
#include "main/driver/Player.h"
#include "main/driver/ScreensInCode.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void DeleteAccountFromSettings(Session& session) {
  if (session.deleteAsked) return;
  session.deleteAsked = true;
  session.alertAnswer = "Settings/Delete_Button_Yes";
  Print("settings: delete account");
  try {
    // As the player opens it from the main menu, tapped at once.
    MakeSettingsScreen()->onClick.Raise();
  } catch (...) {
    session.failure = std::current_exception();
  }
}

}  // namespace VNT::Driver
