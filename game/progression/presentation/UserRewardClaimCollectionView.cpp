#include "game/progression/presentation/UserRewardClaimCollectionView.h"

#include <algorithm>
#include <vector>

namespace VNT::Progression {

float UserRewardClaimCollectionView::ItemWidth(const Orvex::Content::UserRewardViewModel& reward) const {
  static const std::vector<Orvex::Content::EntityReferenceViewModelPtr> none;
  const auto& entities = reward.content && reward.content->entities ? *reward.content->entities : none;
  std::vector<const Orvex::Content::EntityReferenceViewModel*> distinct;
  for (const auto& entity : entities) {
    const auto* value = entity.get();
    const bool seen = std::any_of(distinct.begin(), distinct.end(), [value](const auto* other) {
      return other == value || (other && value && *other == *value);
    });
    if (!seen) distinct.push_back(value);
  }
  const float gaps = entities.empty() ? 0.0f : static_cast<float>(entities.size() - 1);
  return _width * static_cast<float>(distinct.size()) + _spacing * gaps;
}

}  // namespace VNT::Progression
