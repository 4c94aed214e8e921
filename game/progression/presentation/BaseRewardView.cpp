/*
 * Copies the rewards before the null-checked list gets them, so rewards() answers without a list.
 */
#include "game/progression/presentation/BaseRewardView.h"

namespace VNT::Progression {

void BaseRewardView::DidLoadRewards(const UserRewardsById& rewards) {
  _rewards = rewards;
  if (auto* list = collectionView.get()) list->SetDataSource(_rewards);
}

}  // namespace VNT::Progression
