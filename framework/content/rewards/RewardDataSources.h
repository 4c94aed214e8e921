#pragma once
// The reward data sources, each cached for 365 days: the catalogue ("api/v2/content/rewards" under
// the content version, "Reward") and the waiting rewards ("api/v2/user/rewards", "UserReward"; a 404
// is NotFoundException).
//
// Claiming is POST "api/v2/user/rewards/claim" with the user-reward ids as a JSON array of numbers;
// through the cached source, once a present answer arrived, every waiting reward whose id was sent
// leaves the cached list (expiry kept; nothing to do with no list).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/rewards/Reward.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class IRewardDataSource {
 public:
  virtual ~IRewardDataSource() = default;
  virtual Engine::Task<RewardList> GetAllAsync() = 0;
};

class RewardDataSource : public BaseVersionApiDataSource, public IRewardDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<RewardList> GetAllAsync() override;
};

class RewardCachedDataSource : public Core::BaseCachedDataSource<IRewardDataSource>, public IRewardDataSource {
 public:
  using Core::BaseCachedDataSource<IRewardDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Reward"; }
  Engine::Task<RewardList> GetAllAsync() override;
};

class IUserRewardDataSource {
 public:
  virtual ~IUserRewardDataSource() = default;
  virtual Engine::Task<UserRewardList> GetAllAsync() = 0;
  virtual Engine::Task<UserEntityReferenceList> ClaimAsync(std::vector<std::int64_t> rewardIds) = 0;
};

class UserRewardDataSource : public Core::BaseApiDataSource, public IUserRewardDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<UserRewardList> GetAllAsync() override;
  Engine::Task<UserEntityReferenceList> ClaimAsync(std::vector<std::int64_t> rewardIds) override;
};

class UserRewardCachedDataSource : public Core::BaseCachedDataSource<IUserRewardDataSource>, public IUserRewardDataSource {
 public:
  using Core::BaseCachedDataSource<IUserRewardDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "UserReward"; }
  Engine::Task<UserRewardList> GetAllAsync() override;
  Engine::Task<UserEntityReferenceList> ClaimAsync(std::vector<std::int64_t> rewardIds) override;

 private:
  static Engine::Task<UserEntityReferenceList> Claim(std::shared_ptr<IUserRewardDataSource> inner,
                                                     std::shared_ptr<Core::ICache> cache, std::vector<std::int64_t> rewardIds);
};

}  // namespace Orvex::Content
