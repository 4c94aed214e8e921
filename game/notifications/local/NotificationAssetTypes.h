#pragma once
// The notification channels and the local notification definitions as configuration assets
// (data/config: "MobileNotificationChannelCollection", "LocalMobileNotificationCollection" and the
// assets they name). Fields are read under the code's names; an absent field keeps its default, a
// channel or deep link is named by its asset key, and a number outside its enumeration (channel
// style and privacy, schedule type, match mode) is a FormatException naming the asset. The badge
// task types likewise ("TaskNotificationCollection" and its "TaskNotification.<identifier>" items),
// and the push message types ("RemoteMobileNotificationCollection", "RemoteNotification.<type>").
#include <memory>

namespace Orvex::UI {
class TaskNotificationCollection;
}

namespace VNT::Notifications {

class LocalMobileNotificationCollection;
class MobileNotificationChannelCollection;
class RemoteMobileNotificationCollection;

// Makes the channel, the fourteen local types, the thirteen badge task types, the seven push
// message classes and the four collections loadable by their type names (idempotent).
void RegisterNotificationAssetTypes();

// The game's local notification types ("LocalMobileNotificationCollection") and their channels
// ("MobileNotificationChannelCollection"), as the main scene's local notification listener is
// given them. An asset missing or of another type is an InvalidOperationException naming it.
std::shared_ptr<LocalMobileNotificationCollection> LoadLocalNotifications();
std::shared_ptr<MobileNotificationChannelCollection> LoadLocalNotificationChannels();

// The push message types in the designers' order ("RemoteMobileNotificationCollection"), as the
// main scene's push listener is given them; missing or of another type: an
// InvalidOperationException naming it.
std::shared_ptr<RemoteMobileNotificationCollection> LoadRemoteNotifications();

// The main window's badge task types in the designers' order ("TaskNotificationCollection"); missing
// or of another type: an InvalidOperationException naming it.
std::shared_ptr<Orvex::UI::TaskNotificationCollection> LoadBadgeTasks();

}  // namespace VNT::Notifications
