/*
 * Reads the reward catalogue and the player's waiting rewards from the API, and sends claims. The
 * cached sources wrap the network ones: reads go to the cache first and call the inner source when
 * needed, while claims always go to the inner source and then update the stored list.
 */
#include "framework/content/rewards/RewardDataSources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/content/core/OwnedList.h"
#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<RewardList> RewardDataSource::GetAllAsync() { return ExecuteAsync<RewardList>("api/v2/content/rewards"); }

Engine::Task<RewardList> RewardCachedDataSource::GetAllAsync() {
  // The lambda captures this copy instead of the object, which keeps the inner source alive while
  // the read is pending.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<RewardList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<UserRewardList> UserRewardDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserRewardList>("api/v2/user/rewards", true);
}

Engine::Task<UserEntityReferenceList> UserRewardDataSource::ClaimAsync(std::vector<std::int64_t> rewardIds) {
  // The body is the array itself, written by the JSON writer.
  nlohmann::ordered_json body = nlohmann::ordered_json::array();
  // Starting from an explicit array matters for empty input, which is written as [] and not null;
  // ids 5 and 9 give [5,9].
  for (std::int64_t id : rewardIds) body.push_back(id);
  return _apiClient->PostAsync<UserEntityReferenceList>("api/v2/user/rewards/claim", &body);
}

Engine::Task<UserRewardList> UserRewardCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<UserRewardList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<UserEntityReferenceList> UserRewardCachedDataSource::ClaimAsync(std::vector<std::int64_t> rewardIds) {
  return Claim(_innerComponent, _cache, std::move(rewardIds));
}

Engine::Task<UserEntityReferenceList> UserRewardCachedDataSource::Claim(std::shared_ptr<IUserRewardDataSource> inner,
                                                                       std::shared_ptr<Core::ICache> cache,
                                                                       std::vector<std::int64_t> rewardIds) {
  // Passes a copy, because the ids are needed again below to update the cache.
  UserEntityReferenceList granted = co_await inner->ClaimAsync(rewardIds);
  // A null answer leaves the stored list untouched, so the rewards remain listed as waiting.
  if (granted) {
    RemoveFromCachedList<UserReward>(*cache, GetCacheKey(), [&rewardIds](const UserReward& reward) {
      return std::find(rewardIds.begin(), rewardIds.end(), reward.id) != rewardIds.end();
    });
  }
  co_return granted;
}

}  // namespace Orvex::Content
