/*
 * Derives an owned card's reduced rating, quick-sell confirmation, sort order and equality from
 * the model's fields, without changing them.
 */
#include "game/players/presentation/UserPlayerViewModel.h"

#include <cmath>

namespace VNT::Players {

namespace {
template <class T>
bool SameValue(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  // Two nulls are equal, one null is not; past this line both pointers can be dereferenced.
  if (!a || !b) return !a && !b;
  return a == b || *a == *b;
}
}  // namespace

// Anchors the view model's type information in this library.
UserPlayerViewModel::~UserPlayerViewModel() = default;

std::int32_t UserPlayerViewModel::GetReducedRating(std::int32_t rating) const {
  float factor = 1.0f;
  // A loss of 25 gives the factor 0.75: a rating of 90 becomes 67.5 and rounds to 68, while 86
  // becomes 64.5 and rounds to 64.
  if (ratingLossPercentage >= 1) factor = static_cast<float>(ratingLossPercentage) / -100.0f + 1.0f;
  const float product = factor * static_cast<float>(rating);
  // nearbyint rounds half to even under the default rounding mode.
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(product)));
}

bool UserPlayerViewModel::ProcessMoveWithConfirmation() const {
  if (!content) return false;
  // A Normal card of Gold quality or lower needs no confirmation.
  return content->rarity != Orvex::Content::Rarity::Normal || content->quality > Orvex::Content::Quality::Gold;
}

std::int32_t UserPlayerViewModel::GetSortedPosition() const {
  return content ? Player::defaultSorter(content->position) : 0;
}

// The plain fields come first, so a difference there ends the comparison before the pointed-to
// values are read. Comparing substitutes calls this operator again, down the chain of substitutes.
bool UserPlayerViewModel::operator==(const UserPlayerViewModel& other) const {
  return id == other.id && franchiseId == other.franchiseId && baseId == other.baseId &&
         fitnessReplenishedTimestamp == other.fitnessReplenishedTimestamp &&
         acquiredTimestamp == other.acquiredTimestamp && acquiredPrice == other.acquiredPrice && focus == other.focus &&
         ratingLossPercentage == other.ratingLossPercentage && injuryType == other.injuryType &&
         isUpgrade == other.isUpgrade && canUpgrade == other.canUpgrade && isOwn == other.isOwn &&
         isOwned == other.isOwned && location == other.location && SameValue(content, other.content) &&
         SameValue(substituteUserPlayer, other.substituteUserPlayer) && SameValue(behaviour, other.behaviour);
}

}  // namespace VNT::Players
