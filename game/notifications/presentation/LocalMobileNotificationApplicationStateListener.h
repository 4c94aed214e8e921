#pragma once
// The one place where the client talks to the phone's local notification scheduler.
//
// Wake: subscribes to the bus, initializes the definitions, registers the channels (list order),
// attaches ProcessReceived to the scheduler's event, takes up the opened notification.
// Passes (each at the end of the frame, the definitions' runs not awaited, a failure logged):
//   main menu started                 the foreground set, the displayed notifications dismissed
//   did foreground (user known, no    the scheduler's foreground hook; then the opened one taken up
//     restart, in the main menu)      and the foreground set, dismissing
//   will background (user known, in   the scheduler's background hook; then the background set,
//     the main menu)                  without dismissing
// A set holds the definitions that do not reschedule themselves and whose schedule type has every
// flag of the pass (Manual belongs to none, both flags to both).
//
// A schedule request becomes one notification of the definition's id (the older one cancelled
// first) with the data keys "identifier", "title", "body" and a new "guid", scheduled only when it
// lies at least one whole second ahead, with the definition's reschedule flag. Opened: announced
// with the definition's unformatted texts and routed, forced, to the definition's own deep link
// with the data (the data's "deeplink" is only reported); once per definition for the listener's
// life (`_openedMessages`) and once per "guid". Received: announced once per "guid" ("" for none),
// a toast only for a definition shown in game. A data text that cannot be decoded: the notification
// is ignored and logged. Main thread.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/LocalNotifications.h"
#include "game/notifications/data/MobileNotificationChannelDefinition.h"
#include "game/notifications/logic/LocalMobileNotificationCollection.h"
#include "game/notifications/logic/MobileNotificationMessages.h"
#include "game/notifications/presentation/BaseMobileNotificationApplicationStateListener.h"
#include "startup/UserDeletedMessage.h"

namespace VNT::Notifications {

class LocalMobileNotificationApplicationStateListener final
    : public BaseMobileNotificationApplicationStateListener<Engine::PlatformNotification, Engine::PendingNotification>,
      public Orvex::Core::ISubscriber<LocalMobileNotificationsRequestScheduleMessage>,
      public Orvex::Core::ISubscriber<LocalMobileNotificationsRequestCancellationMessage>,
      public Orvex::Core::ISubscriber<Startup::UserDeletedMessage> {
 public:
  // Set in the scene before the listener wakes.
  std::shared_ptr<Engine::ILocalNotificationScheduler> scheduler;
  std::shared_ptr<LocalMobileNotificationCollection> _collection;
  std::shared_ptr<MobileNotificationChannelCollection> _channelCollection;

  void OnApplicationDidForeground(bool willRestart) override;
  void OnApplicationWillBackground() override;
  void OnApplicationMainMenuStarted() override;
  void OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) override;
  void ProcessOpened() override;
  void ProcessReceived(const std::shared_ptr<Engine::PendingNotification>& received) override;
  std::string GetIdentifierFromOpened(const std::shared_ptr<Engine::PlatformNotification>& opened) override;
  std::string GetIdentifierFromReceived(const std::shared_ptr<Engine::PendingNotification>& received) override;

  void OnMessage(const LocalMobileNotificationsRequestScheduleMessage& message) override;
  void OnMessage(const LocalMobileNotificationsRequestCancellationMessage& message) override;
  void OnMessage(const Startup::UserDeletedMessage& message) override;

  void SetOpenedGameNotification();
  Engine::Routine ScheduleByType(ScheduleType scheduleType, bool shouldDismiss);

  bool HasUser() const noexcept { return _hasUser; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine InitializeScheduler();

  bool _hasUser = false;
  Engine::Event<const std::shared_ptr<Engine::PendingNotification>&>::Token receivedSubscription_ = 0;
};

}  // namespace VNT::Notifications
