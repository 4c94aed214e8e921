/*
 * Answers visibility and expiry for the present moment by passing the server clock's current
 * second to the time-taking versions in the header.
 */
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

#include "framework/core/time/ServerDateTime.h"

namespace VNT::Shop {

bool ProductDefinitionPromotionMetadata::isVisible() const {
  return IsVisibleAt(Orvex::Core::ServerDateTime::CurrentTimestamp());
}

bool ProductDefinitionPromotionMetadata::isExpired() const {
  return IsExpiredAt(Orvex::Core::ServerDateTime::CurrentTimestamp());
}

}  // namespace VNT::Shop
