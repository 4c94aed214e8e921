#pragma once
// The notification channels: one designer asset per channel (the phone's notification settings
// show its name and description), and their ordered collection, which the local listener
// registers with the scheduler when it wakes. Every notification of a definition on a channel
// carries the channel's identifier as its group. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/LocalNotifications.h"
#include "framework/core/config/CollectionConfigAssetBase.h"

namespace VNT::Notifications {

class MobileNotificationChannelDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  using Orvex::Core::BaseConfigAsset::BaseConfigAsset;
  void Deserialize(const Engine::AssetReader& fields) override;

  std::string _identifier;
  std::string _name;
  std::string _description;
  Engine::NotificationImportance _style = Engine::NotificationImportance::Popup;
  bool _showsBadge = true;
  bool _showsLights = false;
  bool _highPriority = false;
  Engine::NotificationLockScreenVisibility _privacy = Engine::NotificationLockScreenVisibility::Public;
  bool _vibrates = true;
  std::vector<int64_t> _vibrationPattern;  // alternating off and on durations

  const std::string& GetIdentifier() const noexcept { return _identifier; }
  // The platform's channel, every field taken over.
  Engine::NotificationChannel CreateChannel() const;
};

class MobileNotificationChannelCollection
    : public Orvex::Core::CollectionConfigAssetBase<MobileNotificationChannelDefinition> {
 public:
  // One platform channel per definition, in list order (null entries skipped).
  std::vector<Engine::NotificationChannel> AsArray() const;
  void Add(std::shared_ptr<MobileNotificationChannelDefinition> definition) { _items.push_back(std::move(definition)); }
};

}  // namespace VNT::Notifications
