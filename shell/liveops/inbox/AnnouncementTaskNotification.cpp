/*
 * Recomputes the inbox badge from scratch on each run: the old one is deleted, the messages are
 * read, and the result decides whether a new one is due. Both message handlers lead into the same
 * run.
 */
#include "shell/liveops/inbox/AnnouncementTaskNotification.h"

#include <algorithm>

namespace VNT::LiveOps {

Engine::Task<void> AnnouncementTaskNotification::ScheduleAsync() {
  struct Runner {
    // A static coroutine that takes the object as a shared pointer: its frame keeps the object
    // alive across both waits, which a bare `this` would not.
    static Engine::Task<void> Run(std::shared_ptr<AnnouncementTaskNotification> self) {
      if (self->identifier) self->DeleteNotificationsForType(*self->identifier);
      AnnouncementList announcements = co_await self->_announcementGetAllAction->ProcessAsync();
      // Null entries are skipped, and an empty list gives false.
      const bool anyUnread =
          std::any_of(announcements.begin(), announcements.end(),
                                       [](const AnnouncementPtr& announcement) { return announcement && !announcement->isRead; });
      co_await self->DoSchedule(self->identifier, anyUnread);
    }
  };
  return Runner::Run(SharedAs<AnnouncementTaskNotification>());
}

void AnnouncementTaskNotification::OnMessage(const AnnouncementReadMessage&) { ScheduleAsync().Forget(); }
void AnnouncementTaskNotification::OnMessage(const AnnouncementReceivedMessage&) { ScheduleAsync().Forget(); }

void AnnouncementTaskNotification::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  // The cast picks this overload, as the base's Constructor shares the name.
  methods.Add(static_cast<void (AnnouncementTaskNotification::*)(std::shared_ptr<IAnnouncementGetAllAction>)>(
      &AnnouncementTaskNotification::Constructor));
}

}  // namespace VNT::LiveOps
