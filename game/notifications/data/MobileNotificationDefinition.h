#pragma once
// How one notification type presents itself: its platform id (unique among the definitions), its
// channel, its icons and the deep link that opening it leads to; and the collection of such
// definitions. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/notifications/data/MobileNotificationChannelDefinition.h"

namespace VNT::Notifications {

class MobileNotificationDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  using Orvex::Core::BaseConfigAsset::BaseConfigAsset;
  void Deserialize(const Engine::AssetReader& fields) override;

  int32_t identifier = 0;
  std::shared_ptr<MobileNotificationChannelDefinition> channel;
  std::string smallIconIdentifier;
  std::string largeIconIdentifier;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> deeplink;
};

class MobileNotificationCollection : public Orvex::Core::CollectionConfigAssetBase<MobileNotificationDefinition> {
 public:
  // The one definition with that identifier, none when there is none; InvalidOperationException
  // when several share it.
  std::shared_ptr<MobileNotificationDefinition> GetByIdentifier(int32_t value) const;
  void Add(std::shared_ptr<MobileNotificationDefinition> definition) { _items.push_back(std::move(definition)); }
};

}  // namespace VNT::Notifications
