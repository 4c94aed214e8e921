/*
 * Finds a notification definition by its identifier with a scan of the whole collection.
 */
#include "game/notifications/data/MobileNotificationDefinition.h"

#include "engine/base/Exceptions.h"

namespace VNT::Notifications {

std::shared_ptr<MobileNotificationDefinition> MobileNotificationCollection::GetByIdentifier(int32_t value) const {
  std::shared_ptr<MobileNotificationDefinition> found;
  for (const auto& definition : _items) {
    if (!definition || definition->identifier != value) continue;
    // The scan goes on after the first match, so a duplicate is reported instead of the earlier
    // entry quietly winning.
    if (found) throw Engine::InvalidOperationException("Sequence contains more than one matching element");
    found = definition;
  }
  return found;
}

}  // namespace VNT::Notifications
