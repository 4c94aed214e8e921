/*
 * Attaches message publishing to two actions on the registrator it is given, then passes the same
 * registrator to each game module for its own handlers.
 */
#include "shell/bootstrap/VNTRegistrators.h"

#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/logic/AnnouncementMessages.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/ui/notifications/TaskNotification.h"
#include "framework/ui/notifications/TaskNotificationActions.h"
#include "startup/modules/GameModule.h"

namespace VNT::Shell::internal {

namespace Actions = Orvex::Actions;

void RegisterActionHandlers(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  // The template arguments are the action's interface, its implementation, its input and its
  // output; here a list of texts goes in and a bool comes out.
  Actions::AddHandlers<LiveOps::IAnnouncementMarkAsReadAction, LiveOps::AnnouncementMarkAsReadAction,
                       std::vector<std::string>, bool>(self)
      .AddPublishMessageHandler<LiveOps::AnnouncementReadMessage>();
  Actions::AddHandlers<Orvex::UI::ITaskNotificationDeleteAction, Orvex::UI::TaskNotificationDeleteAction,
                       std::tuple<std::string, std::int32_t>, std::optional<Orvex::UI::TaskNotification>>(self)
      .AddPublishMessageHandler<Orvex::UI::TaskNotificationDeletedMessage>(
          [](Orvex::UI::TaskNotificationDeletedMessage& message, const std::optional<Orvex::UI::TaskNotification>& output) {
            // The action's output is optional; when it is empty, the message keeps the
            // taskNotification it was constructed with.
            if (output) message.taskNotification = *output;
          });
  for (const auto& module : Modules()) module->RegisterActionHandlers(self);
}

}  // namespace VNT::Shell::internal
