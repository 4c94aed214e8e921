/*
 * Turns channel definitions into platform channel values, with the collection calling
 * CreateChannel on each entry it holds.
 */
#include "game/notifications/data/MobileNotificationChannelDefinition.h"

namespace VNT::Notifications {

Engine::NotificationChannel MobileNotificationChannelDefinition::CreateChannel() const {
  Engine::NotificationChannel channel;
  channel.id = _identifier;
  channel.name = _name;
  channel.description = _description;
  channel.importance = _style;
  channel.canShowBadge = _showsBadge;
  channel.enableLights = _showsLights;
  channel.enableVibration = _vibrates;
  channel.highPriority = _highPriority;
  channel.lockScreenVisibility = _privacy;
  // Copied whether or not vibration is enabled; the flag above is passed on separately.
  channel.vibrationPattern = _vibrationPattern;
  return channel;
}

// Skipped null entries can make the array shorter than the list, so positions in the two need not
// match.
std::vector<Engine::NotificationChannel> MobileNotificationChannelCollection::AsArray() const {
  std::vector<Engine::NotificationChannel> channels;
  channels.reserve(_items.size());
  for (const auto& definition : _items)
    if (definition) channels.push_back(definition->CreateChannel());
  return channels;
}

}  // namespace VNT::Notifications
