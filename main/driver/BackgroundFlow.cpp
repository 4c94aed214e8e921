#include <chrono>
#include <string>

#include "engine/core/Runtime.h"
#include "main/driver/Player.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void BackgroundFromMainMenu(Session& session, Clock::time_point now) {
  if (session.backgroundDone) return;
  if (!session.backgroundUntil) {
    Print("to the background for " + std::to_string(*session.options->backgroundSeconds) + " s");
    Engine::Application::NotifyPause(true);
    session.backgroundUntil = now + Seconds(*session.options->backgroundSeconds);
  } else if (now >= *session.backgroundUntil) {
    // What the trip left with the platform, before the return clears the tray.
    PrintPendingLocalNotifications();
    Engine::Application::NotifyPause(false);
    Print("back from the background");
    session.backgroundDone = true;
    // A restart, if the time away asks for one, leaves "Main" within these frames.
    session.settleUntil = now + std::chrono::milliseconds(500);
  }
}

bool BackAndSettled(const Session& session, Clock::time_point now) {
  return session.backgroundDone && (!session.settleUntil || now >= *session.settleUntil);
}

}  // namespace VNT::Driver
