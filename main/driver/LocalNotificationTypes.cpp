// The local notification types and their channel, read from the configuration (data/config:
// "LocalMobileNotificationCollection", one of each of the game's fourteen types, on the one channel
// "MobileNotificationChannelCollection" lists, "general"), and the print of what is pending.
#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "engine/platform/LocalNotifications.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/notifications/data/MobileNotificationExtensions.h"
#include "game/notifications/data/MobileNotificationChannelDefinition.h"
#include "game/notifications/local/NotificationAssetTypes.h"
#include "game/notifications/logic/LocalMobileNotificationCollection.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

using namespace VNT::Notifications;

// The configuration asset `key` as a T; a missing or mistyped asset ends the scene's build with its name.
template <class T>
std::shared_ptr<T> LoadConfig(const std::string& key) {
  RegisterNotificationAssetTypes();
  auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  if (!asset) throw Engine::InvalidOperationException("The configuration asset " + key + " is missing or no " + Engine::ShortTypeName<T>() + ".");
  return asset;
}

}  // namespace

std::shared_ptr<MobileNotificationChannelCollection> MakeLocalNotificationChannels() {
  return LoadConfig<MobileNotificationChannelCollection>("MobileNotificationChannelCollection");
}

std::shared_ptr<LocalMobileNotificationCollection> MakeLocalNotifications() {
  return LoadConfig<LocalMobileNotificationCollection>("LocalMobileNotificationCollection");
}

void PrintPendingLocalNotifications() {
  auto scheduler = Engine::LocalNotificationScheduler().Installed();
  auto pending = scheduler ? scheduler->PendingNotifications() : std::nullopt;
  if (!pending || pending->empty()) {
    Print("local notifications pending: none");
    return;
  }
  for (const auto& entry : *pending) {
    const auto* n = entry ? entry->notification.get() : nullptr;
    if (!n) continue;
    Print("local notification pending: " + std::to_string(n->id.value_or(-1)) + " \"" + n->title + "\" in " +
          std::to_string(MobileNotificationExtensions::GetTimeRemaining(n)) + " s");
  }
}

}  // namespace VNT::Driver
