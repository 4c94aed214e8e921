/*
 * Ranks entity types for display and decides which type ids count as known. Both answers depend
 * only on the id passed in: no state is kept, and neither check consults the other.
 */
#include "game/shop/EntityPresentation.h"

#include <limits>

#include "framework/content/entities/EntityReference.h"
#include "game/content/VNTEntityType.h"

namespace VNT::Shop {

using Orvex::Content::VNTEntityType;

std::int32_t VNTEntityReferenceSorter::GetSortOrder(std::int64_t typeId) const {
  // Compared whole: an id past 32 bits names no type rather than the type of its low bits.
  if (typeId < std::numeric_limits<std::int32_t>::min() || typeId > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  switch (static_cast<VNTEntityType>(static_cast<std::int32_t>(typeId))) {
    case VNTEntityType::Pack:
      return 1;
    case VNTEntityType::Player:
      return 2;
    case VNTEntityType::CoinStack:
    case VNTEntityType::TierPointStack:
    case VNTEntityType::Item:
    case VNTEntityType::Currency:
      return 3;
    default:
      return std::numeric_limits<std::int32_t>::max();
  }
}

bool VNTEntityReferenceTypeValidator::Exists(std::int64_t typeId) const {
  // Ids 13 and 14 fall in the gap and are refused, while 12 and 15 pass.
  return (typeId >= 0 && typeId <= 12) || (typeId >= 15 && typeId <= 18);
}

}  // namespace VNT::Shop
