#pragma once
// The parent of the notification listeners: decides when the notification that opened the
// application is acted upon. Every call is first forwarded to the children; then, on main menu
// started, and on a return to the front in the main menu without a restart, it starts its routine:
// at the end of that frame each child that is a notification listener, in child order, is asked to
// ProcessOpened (the loop leaves at the first that answers DidProcessOpened), then every one of
// them is reset. Main menu resumed starts nothing.
//
// It is a user listener so that its user children (the local listener needs to know the user) hear
// of the user through it: in the listener tree a user listener under a plain one never does.
// Main thread.
#include "engine/core/Routine.h"
#include "startup/BaseUserApplicationStateListener.h"

namespace VNT::Notifications {

class MobileNotificationManagerApplicationStateListener final : public Startup::BaseUserApplicationStateListener {
 public:
  void OnApplicationDidForeground(bool willRestart) override;
  void OnApplicationMainMenuStarted() override;

 private:
  Engine::Routine ProcessOpenedAtEndOfFrame();
};

}  // namespace VNT::Notifications
