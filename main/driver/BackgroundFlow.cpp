#include <chrono>
#include <string>

#include "engine/core/Runtime.h"
#include "main/driver/Player.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

bool AwayAtSignIn(Session& session) {
  if (!session.options->backgroundAtSignIn || session.signInBackgroundDone) return false;
  // Away on the sign-in choice: the screen waits, and no stale-screen check runs meanwhile.
  session.waitingSince = Clock::now();
  if (!session.signInBackgroundUntil) {
    Print("to the background for " + std::to_string(*session.options->backgroundAtSignIn) + " s at the sign-in choice");
    Engine::Application::NotifyPause(true);
    session.signInBackgroundUntil = Clock::now() + Seconds(*session.options->backgroundAtSignIn);
  } else if (Clock::now() >= *session.signInBackgroundUntil) {
    Engine::Application::NotifyPause(false);
    Print("back from the background");
    session.signInBackgroundDone = true;
  }
  return true;
}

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
