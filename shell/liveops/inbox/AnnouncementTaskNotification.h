#pragma once
// The inbox's badge task: one badge of `identifier` while any marketing message (the built-in
// default message included) is unread and the content restrictions allow it.
//
//   ScheduleAsync()   every stored badge of the identifier deleted (each announced), then the
//                     get-all read, then one badge scheduled when some message is unread; a failed
//                     read fails the task after the deletion (the collection logs and skips it)
//   OnMessage         AnnouncementReadMessage and AnnouncementReceivedMessage schedule again,
//                     not awaited
// Injection: the base's Constructor (which subscribes the asset to the bus), then
// Constructor(announcementInteractor). Main thread.
#include <memory>

#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/logic/AnnouncementMessages.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"

namespace VNT::LiveOps {

class AnnouncementTaskNotification : public Orvex::UI::TaskNotificationDefinition,
                                     public Orvex::Core::ISubscriber<AnnouncementReadMessage>,
                                     public Orvex::Core::ISubscriber<AnnouncementReceivedMessage> {
 public:
  using TaskNotificationDefinition::Constructor;
  void Constructor(std::shared_ptr<IAnnouncementGetAllAction> announcementInteractor) {
    _announcementGetAllAction = std::move(announcementInteractor);
  }

  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const AnnouncementReadMessage& message) override;
  void OnMessage(const AnnouncementReceivedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<IAnnouncementGetAllAction> _announcementGetAllAction;
};

}  // namespace VNT::LiveOps
