#pragma once
// The market's cached sources over the one shared cache (lifetimes on the device clock):
//
//   "MarketPlayer"        the franchise's own listings, server order, later edits appended   365 days
//   "MarketPlayerResult"  its sold listings' results                                        5 minutes
//   "MarketStatistics"    the market's count, refreshed only by expiry                      1 minute
//
// Reads return the live value, else ask and store a present answer (none is returned, not stored).
// The search and the buy pass straight through. The own-listing writes keep "MarketPlayer" and the
// players module's "UserPlayer" in step, each only after the server confirmed:
//   create    the answer's card merged into "UserPlayer", then the listing into "MarketPlayer"
//             (each replaces its equal or is appended; a missing entry starts empty; 365 days again)
//   withdraw  (true) the pairs' owned cards move to Collection in "UserPlayer", the pairs' listings
//             (their cards moved too) leave "MarketPlayer"; both keep their expiry
//   relist    the ids sent leave "MarketPlayer", the answer is appended (new lifetime): relisted
//             listings replace the old ones whatever ids the server gave them
// An edit of a missing entry does nothing: the next read brings the server's list (a relist never
// makes an entry of its answer alone, which would hide the other listings).
// Dismissing the results drops "MarketPlayerResult" before asking the server, so it is gone even
// when the server call fails.
//
// Cached records are shared: a card moved here is moved for every holder of that card or listing.
#include <chrono>
#include <string>

#include "framework/core/api/BaseCachedDataSource.h"
#include "game/market/data/MarketDataSources.h"

namespace VNT::Market {

inline constexpr std::chrono::hours kMarketPlayerCacheLifetime{365 * 24};
inline constexpr std::chrono::minutes kMarketPlayerResultCacheLifetime{5};
inline constexpr std::chrono::minutes kMarketStatisticsCacheLifetime{1};

class MarketPlayerCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IMarketPlayerDataSource>,
                                           public IMarketPlayerDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMarketPlayerDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "MarketPlayer"; }

  Engine::Task<MarketPlayerList> GetAllByFranchiseAsync() override;
  Engine::Task<MarketPlayerList> GetAllAsync(Players::PlayerFilter filter, std::int32_t limit) override;
  Engine::Task<MarketPlayerPtr> AddToMarketAsync(std::int64_t playerId, std::int64_t price) override;
  Engine::Task<Players::UserPlayerPtr> BuyFromMarketAsync(std::int64_t id) override;
  Engine::Task<bool> RemoveFromMarketAsync(std::vector<MarketPlayerIdPair> marketPlayer) override;
  Engine::Task<MarketPlayerList> RelistOnMarketAsync(std::vector<std::int64_t> marketPlayerIds) override;
};

class MarketPlayerResultCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IMarketPlayerResultDataSource>,
                                                 public IMarketPlayerResultDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMarketPlayerResultDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "MarketPlayerResult"; }

  Engine::Task<MarketPlayerResultList> GetAllAsync() override;
  Engine::Task<bool> DeleteAllAsync() override;
};

class MarketStatisticsCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IMarketStatisticsDataSource>,
                                               public IMarketStatisticsDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMarketStatisticsDataSource>::BaseCachedDataSource;
  static std::string GetCacheKeyForMarketCount() { return "MarketStatistics"; }

  Engine::Task<MarketStatisticsPtr> GetAsync() override;
};

}  // namespace VNT::Market
