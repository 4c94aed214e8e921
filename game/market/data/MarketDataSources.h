#pragma once
// Server access of the market: three interfaces, each an API source here wrapped by a cached source
// of the same interface (MarketCachedDataSources.h).
//
//   GetAllByFranchiseAsync  GET    "api/v3/market/franchise/players"            own listings; 404, null, empty: none
//   GetAllAsync (search)    POST   "api/v3/market/players/filter"               search parameters (below)
//   AddToMarketAsync        POST   "api/v3/market/players" {"playerId","price"}  the new listing
//   BuyFromMarketAsync      PUT    "api/v3/market/players/{id}" (no body)       the bought owned card
//   RemoveFromMarketAsync   DELETE "api/v3/market/players?ids=5&ids=9"          true only for 200
//   RelistOnMarketAsync     PUT    "api/v3/market/players/relist" {"marketPlayerIds":[…]}
//   results GetAllAsync     GET    "api/v2/market/franchise/players/results"    404: none
//   results DeleteAllAsync  DELETE "api/v2/market/franchise/players/results"    true only for 200
//   statistics GetAsync     GET    "api/v1/market/statistics"                   404: none
//
// Every write raises NotFoundException on 404; other failures pass as the API client raises them.
// The writes answered with records (create, buy, relist) give none for an answer without them (a
// JSON null, an empty body), not the new empty record the client's plain decoding makes of it.
// A withdrawal sends only the listing ids, in the order given; the owned card ids of its pairs are
// for the cached source.
//
// The search body, keys in this order, each only when set: "baseId", which alone stands for every
// player criterion; otherwise "minRating1", "maxRating1", the sub-ratings "minRating2" … "maxRating4"
// (only for exactly one position: they mean something else for each), "minBirthTimestamp" (a year
// of 365 days earlier when both birth bounds are set, so the range takes in the whole year),
// "maxBirthTimestamp", "minHeight", "maxHeight", "minWeight", "maxWeight", then the non-empty lists
// "baseFranchiseIds", "rarities", "positions"; then "minPrice", "maxPrice" and always "limit", the
// number passed with the filter (the filter's own `limit` is not read). A longer answer is cut to
// `limit` while it is decoded: the listings after it are never read.
#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "game/market/data/MarketRecords.h"
#include "game/players/data/PlayerFilter.h"

namespace VNT::Market {

// (listing id, owned card id)
using MarketPlayerIdPair = std::pair<std::int64_t, std::int64_t>;

class IMarketPlayerDataSource {
 public:
  virtual ~IMarketPlayerDataSource() = default;
  virtual Engine::Task<MarketPlayerList> GetAllByFranchiseAsync() = 0;
  virtual Engine::Task<MarketPlayerList> GetAllAsync(Players::PlayerFilter filter, std::int32_t limit) = 0;
  virtual Engine::Task<MarketPlayerPtr> AddToMarketAsync(std::int64_t playerId, std::int64_t price) = 0;
  virtual Engine::Task<Players::UserPlayerPtr> BuyFromMarketAsync(std::int64_t id) = 0;
  virtual Engine::Task<bool> RemoveFromMarketAsync(std::vector<MarketPlayerIdPair> marketPlayer) = 0;
  virtual Engine::Task<MarketPlayerList> RelistOnMarketAsync(std::vector<std::int64_t> marketPlayerIds) = 0;
};

class IMarketPlayerResultDataSource {
 public:
  virtual ~IMarketPlayerResultDataSource() = default;
  virtual Engine::Task<MarketPlayerResultList> GetAllAsync() = 0;
  virtual Engine::Task<bool> DeleteAllAsync() = 0;
};

class IMarketStatisticsDataSource {
 public:
  virtual ~IMarketStatisticsDataSource() = default;
  virtual Engine::Task<MarketStatisticsPtr> GetAsync() = 0;
};

class MarketPlayerDataSource final : public Orvex::Core::BaseApiDataSource, public IMarketPlayerDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;

  // The search body for `filter` with `limit` results (above).
  static nlohmann::ordered_json SearchParameters(const Players::PlayerFilter& filter, std::int32_t limit);
  // Withdrawal path: "api/v3/market/players?ids=" and the ids joined by "&ids=".
  static std::string RemovePath(const std::vector<MarketPlayerIdPair>& marketPlayer);

  Engine::Task<MarketPlayerList> GetAllByFranchiseAsync() override;
  Engine::Task<MarketPlayerList> GetAllAsync(Players::PlayerFilter filter, std::int32_t limit) override;
  Engine::Task<MarketPlayerPtr> AddToMarketAsync(std::int64_t playerId, std::int64_t price) override;
  Engine::Task<Players::UserPlayerPtr> BuyFromMarketAsync(std::int64_t id) override;
  Engine::Task<bool> RemoveFromMarketAsync(std::vector<MarketPlayerIdPair> marketPlayer) override;
  Engine::Task<MarketPlayerList> RelistOnMarketAsync(std::vector<std::int64_t> marketPlayerIds) override;
};

class MarketPlayerResultDataSource final : public Orvex::Core::BaseApiDataSource, public IMarketPlayerResultDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<MarketPlayerResultList> GetAllAsync() override;
  Engine::Task<bool> DeleteAllAsync() override;
};

class MarketStatisticsDataSource final : public Orvex::Core::BaseApiDataSource, public IMarketStatisticsDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<MarketStatisticsPtr> GetAsync() override;
};

}  // namespace VNT::Market
