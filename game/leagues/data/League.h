#pragma once
// The leagues module's least form of its data: a league by id, the franchise-format data sources.
#include <cstdint>
#include <memory>

#include "framework/core/api/ApiClient.h"
#include "framework/core/storage/ICache.h"

namespace VNT::Leagues {

struct League {
  std::int64_t id = 0;
};
using LeaguePtr = std::shared_ptr<League>;

class IFranchiseFormatDataSource {
 public:
  virtual ~IFranchiseFormatDataSource() = default;
};

// Server source and cached wrapper; they fetch nothing until the module comes.
class FranchiseFormatDataSource final : public IFranchiseFormatDataSource {
 public:
  explicit FranchiseFormatDataSource(std::shared_ptr<Orvex::Core::IApiClient> apiClient) : _apiClient(std::move(apiClient)) {}

 private:
  std::shared_ptr<Orvex::Core::IApiClient> _apiClient;
};

class FranchiseFormatCachedDataSource final : public IFranchiseFormatDataSource {
 public:
  FranchiseFormatCachedDataSource(std::shared_ptr<IFranchiseFormatDataSource> dataSource, std::shared_ptr<Orvex::Core::ICache> cache)
      : _dataSource(std::move(dataSource)), _cache(std::move(cache)) {}

 private:
  std::shared_ptr<IFranchiseFormatDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Leagues
