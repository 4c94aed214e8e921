/*
 * Runs the reward actions: listing, tag filtering, refreshing, claiming and automatic claiming.
 * Each override hands its dependencies to a coroutine that takes them by value, so the coroutine's
 * own frame keeps them alive across suspensions without relying on the action object. Automatic
 * claiming builds on the catalogue, waiting-list and claim actions rather than on the sources.
 */
#include "framework/content/rewards/RewardActions.h"

#include <algorithm>
#include <unordered_set>

#include "framework/content/core/OwnedList.h"

namespace Orvex::Content {

namespace {
// A null catalogue stays null, while a catalogue without matches gives an empty list. With no
// tags, all_of is true for each reward, so every non-null reward is kept.
Engine::Task<RewardList> WithTags(std::shared_ptr<IRewardGetAllAction> getAllAction, TagList tags) {
  RewardList rewards = co_await getAllAction->ProcessAsync();
  if (!rewards) co_return nullptr;
  auto kept = std::make_shared<std::vector<RewardPtr>>();
  for (const auto& reward : *rewards) {
    if (!reward) continue;
    bool all = std::all_of(tags.begin(), tags.end(), [&reward](const std::string& tag) {
      return std::find(reward->tags.begin(), reward->tags.end(), tag) != reward->tags.end();
    });
    if (all) kept->push_back(reward);
  }
  co_return kept;
}
Engine::Task<UserRewardList> SnapshotRewards(std::shared_ptr<IUserRewardDataSource> dataSource) {
  UserRewardList list = co_await dataSource->GetAllAsync();
  co_return SnapshotOf(list);
}
Engine::Task<UserRewardList> Refresh(std::shared_ptr<IUserRewardDataSource> dataSource, std::shared_ptr<Core::ICache> cache) {
  // Must come before the read: the source may be the cached one, which would otherwise answer with
  // the stored list.
  cache->Delete(UserRewardCachedDataSource::GetCacheKey());
  UserRewardList list = co_await dataSource->GetAllAsync();
  co_return SnapshotOf(list);
}
}  // namespace

Engine::Task<RewardList> RewardGetAllAction::GenerateOutputAsync() { return LoadSegmented(_segmentationResultGetAction, _dataSource); }

Engine::Task<RewardList> RewardGetAllAction::LoadSegmented(std::shared_ptr<ISegmentationResultGetAction> segmentation,
                                                           std::shared_ptr<IRewardDataSource> dataSource) {
  RewardList rewards = co_await dataSource->GetAllAsync();
  // Segmentation matches rewards by the id this lambda returns, under the "rewards" key.
  RewardList kept = co_await Segment(std::move(segmentation), std::move(rewards), Reward::contentKey,
                                     [](const RewardPtr& reward) { return reward->id; });
  co_return kept;
}

Engine::Task<RewardList> RewardGetAllByTagsAction::GenerateOutputAsync(TagList tags) {
  return WithTags(_getAllAction, std::move(tags));
}

Engine::Task<UserRewardList> UserRewardGetAllAction::GenerateOutputAsync() { return SnapshotRewards(_dataSource); }

Engine::Task<UserRewardList> UserRewardRefreshAllAction::GenerateOutputAsync() { return Refresh(_dataSource, _cache); }

Engine::Task<UserRewardClaimResult> UserRewardClaimAction::GenerateOutputAsync(UserRewardClaimInput input) {
  return Claim(_getAllAction, _dataSource, _assignAction, std::move(input));
}

Engine::Task<UserRewardClaimResult> UserRewardClaimAction::Claim(std::shared_ptr<IUserRewardGetAllAction> getAllAction,
                                                                 std::shared_ptr<IUserRewardDataSource> dataSource,
                                                                 std::shared_ptr<IUserEntityReferencesAssignAction> assignAction,
                                                                 UserRewardClaimInput input) {
  UserRewardList waiting = co_await getAllAction->ProcessAsync();
  auto kept = std::make_shared<std::vector<UserRewardPtr>>();
  if (waiting) {
    // The set makes lookups quick and collapses repeated ids. With 5, 8 and 9 waiting and 9, 5, 5,
    // 70 requested, the loop keeps 5 and 9 in waiting order, and 70 is ignored.
    const std::unordered_set<std::int64_t> requested(input.userRewardIds.begin(), input.userRewardIds.end());
    for (const auto& reward : *waiting)
      if (reward && requested.count(reward->id) != 0) kept->push_back(reward);
  }
  if (kept->empty()) co_return UserRewardClaimResult{};
  std::vector<std::int64_t> ids;
  ids.reserve(kept->size());
  // Sends the kept ids, not the caller's, so ids that are not waiting never reach the server.
  for (const auto& reward : *kept) ids.push_back(reward->id);
  UserEntityReferenceList granted = co_await dataSource->ClaimAsync(std::move(ids));
  if (granted) {
    // The granted list is copied into the input rather than moved, because the result below
    // returns it too.
    UserEntityReferencesAssignInput assign{granted, input.ownerId};
    co_await assignAction->ProcessAsync(assign);
  }
  co_return UserRewardClaimResult{kept, granted};
}

Engine::Task<void> UserRewardAutoClaimAction::GenerateOutputAsync(std::int64_t ownerId) {
  return AutoClaim(_rewardGetAllAction, _userRewardGetAllAction, _claimAction, ownerId);
}

Engine::Task<void> UserRewardAutoClaimAction::AutoClaim(std::shared_ptr<IRewardGetAllAction> rewardGetAllAction,
                                                        std::shared_ptr<IUserRewardGetAllAction> userRewardGetAllAction,
                                                        std::shared_ptr<IUserRewardClaimAction> claimAction,
                                                        std::int64_t ownerId) {
  RewardList catalogue = co_await rewardGetAllAction->ProcessAsync();
  // Holds catalogue ids, so it is compared with rewardId and not with the user reward's own id. An
  // absent catalogue leaves it empty, and every waiting reward then counts as not visible.
  std::unordered_set<std::int64_t> visible;
  if (catalogue)
    for (const auto& reward : *catalogue)
      if (reward) visible.insert(reward->id);
  UserRewardList waiting = co_await userRewardGetAllAction->ProcessAsync();
  if (!waiting) co_return;
  std::vector<std::int64_t> ids;
  // With only 10 in the catalogue, a waiting reward 500 for content 12 is collected as 500, while
  // 501 for content 10 is left for the player.
  for (const auto& reward : *waiting)
    if (reward && visible.count(reward->rewardId) == 0) ids.push_back(reward->id);
  if (ids.empty()) co_return;
  UserRewardClaimInput claim{ownerId, std::move(ids)};
  // The claim action reads the waiting list again and keeps only ids still in it, so a reward that
  // has gone since the read above is dropped.
  co_await claimAction->ProcessAsync(claim);
}

}  // namespace Orvex::Content
