#pragma once
// The players module's least forms the game's registrators name: the consumable-apply interactor and
// the player-statistics data sources (server source and cached wrapper; nothing fetched yet).
#include <memory>

#include "framework/core/api/ApiClient.h"
#include "framework/core/storage/ICache.h"

namespace VNT::Players {

class IPlayerConsumableApplyInteractor {
 public:
  virtual ~IPlayerConsumableApplyInteractor() = default;
};
class PlayerConsumableApplyInteractor final : public IPlayerConsumableApplyInteractor {};

class IPlayerStatisticsDataSource {
 public:
  virtual ~IPlayerStatisticsDataSource() = default;
};

class PlayerStatisticsDataSource final : public IPlayerStatisticsDataSource {
 public:
  explicit PlayerStatisticsDataSource(std::shared_ptr<Orvex::Core::IApiClient> apiClient) : _apiClient(std::move(apiClient)) {}

 private:
  std::shared_ptr<Orvex::Core::IApiClient> _apiClient;
};

class PlayerStatisticsCachedDataSource final : public IPlayerStatisticsDataSource {
 public:
  PlayerStatisticsCachedDataSource(std::shared_ptr<IPlayerStatisticsDataSource> dataSource,
                                   std::shared_ptr<Orvex::Core::ICache> cache)
      : _dataSource(std::move(dataSource)), _cache(std::move(cache)) {}

 private:
  std::shared_ptr<IPlayerStatisticsDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Players
