#pragma once
// The base of every API data source: the part of a server resource that asks the game server
// (BaseCachedDataSource.h wraps one and reads through the shared cache).
#include <memory>
#include <utility>

#include "framework/core/api/ApiClient.h"

namespace Orvex::Core {

class BaseApiDataSource {
 public:
  explicit BaseApiDataSource(std::shared_ptr<IApiClient> apiClient) : _apiClient(std::move(apiClient)) {}
  virtual ~BaseApiDataSource() = default;

 protected:
  std::shared_ptr<IApiClient> _apiClient;
};

}  // namespace Orvex::Core
