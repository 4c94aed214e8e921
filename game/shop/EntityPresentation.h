#pragma once
// The game's part of showing granted entities: the order of entity types in a list and which types
// this client shows at all.
#include "framework/content/entities/EntityReferenceOrdering.h"

namespace VNT::Shop {

// Pack 1, player 2, coin stack / tier point stack / item / currency 3, everything else last.
class VNTEntityReferenceSorter final : public Orvex::Content::IEntityReferenceSorter {
 public:
  std::int32_t GetSortOrder(std::int64_t typeId) const override;
};

// Exactly the ids of VNTEntityType (0 to 12, 15 to 18).
class VNTEntityReferenceTypeValidator final : public Orvex::Content::IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t typeId) const override;
};

}  // namespace VNT::Shop
