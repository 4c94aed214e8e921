#pragma once
// How the manager listener asks a notification listener to act on the notification that opened
// the application.
namespace VNT::Notifications {

class IMobileNotificationApplicationStateListener {
 public:
  virtual ~IMobileNotificationApplicationStateListener() = default;
  // Acts on the pending opened notification, if any.
  virtual void ProcessOpened() = 0;
  // Whether this listener dealt with it, so that no further listener need be asked.
  virtual bool DidProcessOpened() = 0;
  // Forgets the pending opened notification.
  virtual void ResetOpened() = 0;
};

}  // namespace VNT::Notifications
