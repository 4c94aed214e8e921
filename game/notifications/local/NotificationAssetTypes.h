#pragma once
// The notification channels and the local notification definitions as configuration assets
// (data/config: "MobileNotificationChannelCollection", "LocalMobileNotificationCollection" and the
// assets they name). Fields are read under the code's names; an absent field keeps its default, a
// channel or deep link is named by its asset key, and a number outside its enumeration (channel
// style and privacy, schedule type, match mode) is a FormatException naming the asset.
namespace VNT::Notifications {

// Makes the channel, the fourteen local types and both collections loadable by their type names
// (idempotent).
void RegisterNotificationAssetTypes();

}  // namespace VNT::Notifications
