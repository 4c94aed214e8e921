/*
 * Holds the rules for when a filter property counts as set, how it is cleared and how the whole
 * filter becomes a PlayerFilter. IsFilterSet is the single place for the first rule:
 * IsAnyFilterSet asks it for each property, and the owned-player lists ask it before they test a
 * card. ToModel does not consult it and copies the fields as they stand.
 */
#include "game/players/presentation/PlayerFilterViewModel.h"

namespace VNT::Players {

namespace {
// A null list and an empty one both mean no restriction, so deselecting the last entry does not
// leave a filter that rejects every card.
bool Listed(const PlayerFilter::List& list) { return list && !list->empty(); }
template <class T>
bool Both(const std::optional<T>& min, const std::optional<T>& max) {
  // A minimum of 80 without a maximum does not count as set. Code that reads both bounds after
  // this test may dereference them.
  return min.has_value() && max.has_value();
}
}  // namespace

bool PlayerFilterViewModel::IsFilterSet(Property property) const {
  switch (property) {
    case Property::Name: return userPlayer != nullptr;
    case Property::Position: return Listed(positions);
    case Property::Rarity: return Listed(rarities);
    case Property::PrimaryRating: return Both(minPrimaryRating, maxPrimaryRating);
    case Property::SubRatingOne: return Both(minSubRatingOne, maxSubRatingOne);
    case Property::SubRatingTwo: return Both(minSubRatingTwo, maxSubRatingTwo);
    case Property::SubRatingThree: return Both(minSubRatingThree, maxSubRatingThree);
    case Property::Price: return minPrice.has_value() || maxPrice.has_value();
    // The age is kept as birth timestamps, so the older limit is the minimum and the younger one
    // the maximum.
    case Property::Age: return Both(minBirthTimestamp, maxBirthTimestamp);
    case Property::Height: return Both(minHeight, maxHeight);
    case Property::Weight: return Both(minWeight, maxWeight);
    case Property::City: return Listed(baseFranchiseIds);
  }
  // Reached only by a number cast to Property that names no enumerator.
  return false;
}

bool PlayerFilterViewModel::IsAnyFilterSet() const {
  // City has to stay the last enumerator, or this bound must move with it; the loop in
  // PreparedFilter relies on the same order.
  for (std::int32_t n = 0; n <= static_cast<std::int32_t>(Property::City); ++n)
    if (IsFilterSet(static_cast<Property>(n))) return true;
  return false;
}

void PlayerFilterViewModel::ClearFilterForProperty(Property property) {
  switch (property) {
    case Property::Name: userPlayer.reset(); break;
    // Resetting drops this pointer and leaves the list itself alone, since a filter made earlier
    // by ToModel may still share it.
    case Property::Position: positions.reset(); break;
    case Property::Rarity: rarities.reset(); break;
    // The comma keeps both resets in the one statement before the break; the two bounds go
    // together.
    case Property::PrimaryRating: minPrimaryRating.reset(), maxPrimaryRating.reset(); break;
    case Property::SubRatingOne: minSubRatingOne.reset(), maxSubRatingOne.reset(); break;
    case Property::SubRatingTwo: minSubRatingTwo.reset(), maxSubRatingTwo.reset(); break;
    case Property::SubRatingThree: minSubRatingThree.reset(), maxSubRatingThree.reset(); break;
    case Property::Price: minPrice.reset(), maxPrice.reset(); break;
    case Property::Age: minBirthTimestamp.reset(), maxBirthTimestamp.reset(); break;
    case Property::Height: minHeight.reset(), maxHeight.reset(); break;
    case Property::Weight: minWeight.reset(), maxWeight.reset(); break;
    case Property::City: baseFranchiseIds.reset(); break;
  }
}

void PlayerFilterViewModel::ClearFilterForProperties(const std::vector<Property>& properties) {
  for (auto property : properties) ClearFilterForProperty(property);
}

PlayerFilter PlayerFilterViewModel::ToModel() const {
  PlayerFilter model;
  // Without a chosen player, baseId keeps the default that PlayerFilter gives it.
  if (userPlayer) model.baseId = userPlayer->baseId;
  // Because the list is shared, editing it in place afterwards also changes the model already
  // handed out.
  model.positions = positions;
  model.rarities = rarities;
  model.minPrimaryRating = minPrimaryRating;
  model.maxPrimaryRating = maxPrimaryRating;
  model.minSubRatingOne = minSubRatingOne;
  model.maxSubRatingOne = maxSubRatingOne;
  model.minSubRatingTwo = minSubRatingTwo;
  model.maxSubRatingTwo = maxSubRatingTwo;
  model.minSubRatingThree = minSubRatingThree;
  model.maxSubRatingThree = maxSubRatingThree;
  model.minPrice = minPrice;
  model.maxPrice = maxPrice;
  model.minBirthTimestamp = minBirthTimestamp;
  model.maxBirthTimestamp = maxBirthTimestamp;
  model.minHeight = minHeight;
  model.maxHeight = maxHeight;
  model.minWeight = minWeight;
  model.maxWeight = maxWeight;
  model.baseFranchiseIds = baseFranchiseIds;
  return model;
}

}  // namespace VNT::Players
