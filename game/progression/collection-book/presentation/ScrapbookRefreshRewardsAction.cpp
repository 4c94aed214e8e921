/*
 * Picks out the points rewards, orders them by threshold and refetches the user's rewards only
 * when the move from previous to current points changes which threshold comes next.
 */
#include "game/progression/collection-book/presentation/ScrapbookRefreshRewardsAction.h"

#include <algorithm>
#include <vector>

#include "framework/content/core/TaggableExtensions.h"

namespace VNT::Progression {

namespace {

using Orvex::Content::RewardViewModelPtr;

RewardViewModelPtr FirstAtLeast(const std::vector<RewardViewModelPtr>& ordered, std::int64_t points) {
  for (const auto& reward : ordered)
    if (reward->result >= points) return reward;
  return nullptr;
}

Engine::Task<bool> Refresh(std::vector<RewardViewModelPtr> ordered, std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> refreshAll,
                           ScrapbookRefreshRewardsInput input) {
  // With thresholds 100 and 200, going from 90 to 100 finds 100 both times and does nothing; 100
  // to 101 finds 100, then 200, and refetches. From 200 to 201 the second lookup is null, which
  // also counts as a change.
  RewardViewModelPtr before = FirstAtLeast(ordered, input.previousPoints);
  RewardViewModelPtr after = FirstAtLeast(ordered, input.currentPoints);
  const bool same = (!before && !after) || (before && after && before->id == after->id);
  if (!same) {
    auto refreshing = refreshAll->ProcessAsync();
    co_await refreshing;
  }
  co_return true;
}

}  // namespace

Engine::Task<bool> ScrapbookRefreshRewardsAction::GenerateOutputAsync(ScrapbookRefreshRewardsInput input) {
  std::vector<RewardViewModelPtr> ordered;
  for (const auto& reward : *_rewards)
    if (reward && Orvex::Content::TaggableExtensions::ContainsTags(reward->tags, {kPointsTag})) ordered.push_back(reward);
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->result < b->result; });
  // The list and the action pointer are passed by value, so the coroutine does not depend on this
  // object.
  return Refresh(std::move(ordered), _refreshAll, input);
}

}  // namespace VNT::Progression
