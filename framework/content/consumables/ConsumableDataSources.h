/*
 * Declares two source interfaces, each with an API implementation and a cached one that wraps any
 * other implementation of the same interface. Callers hold the interface, so they cannot tell
 * whether a list came from the cache or the server. Both lists are read whole; picking one item by
 * id is left to the actions.
 */
#pragma once
// The consumable data sources: the content kinds ("api/v2/content/consumables" under the content
// version, cached under "Consumable") and the owned units ("api/v2/user/consumables", cached under
// "UserConsumable"), both for 365 days. Applying is PUT "api/v2/user/consumables/{id}/apply" with
// {"subjectId": subject}; its answer (a number) passes through the cached source untouched.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/consumables/Consumable.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class IConsumableDataSource {
 public:
  virtual ~IConsumableDataSource() = default;
  virtual Engine::Task<ConsumableList> GetAllAsync() = 0;
};

// The inherited constructor takes the API client and the version source, which ExecuteAsync needs
// to form the path.
class ConsumableDataSource : public BaseVersionApiDataSource, public IConsumableDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<ConsumableList> GetAllAsync() override;
};

class ConsumableCachedDataSource : public Core::BaseCachedDataSource<IConsumableDataSource>, public IConsumableDataSource {
 public:
  using Core::BaseCachedDataSource<IConsumableDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Consumable"; }
  Engine::Task<ConsumableList> GetAllAsync() override;
};

class IUserConsumableDataSource {
 public:
  virtual ~IUserConsumableDataSource() = default;
  virtual Engine::Task<UserConsumableList> GetAllAsync() = 0;
  // `consumableId` is the owned unit's id, not its `baseId`.
  virtual Engine::Task<std::int64_t> ApplyAsync(std::int64_t consumableId, std::int64_t subjectId) = 0;
};

class UserConsumableDataSource : public Core::BaseApiDataSource, public IUserConsumableDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<UserConsumableList> GetAllAsync() override;
  Engine::Task<std::int64_t> ApplyAsync(std::int64_t consumableId, std::int64_t subjectId) override;
};

class UserConsumableCachedDataSource : public Core::BaseCachedDataSource<IUserConsumableDataSource>,
                                       public IUserConsumableDataSource {
 public:
  using Core::BaseCachedDataSource<IUserConsumableDataSource>::BaseCachedDataSource;
  // Static so that the add and delete actions, which hold only the cache, edit the same entry that
  // GetAllAsync fills.
  static std::string GetCacheKey() { return "UserConsumable"; }
  Engine::Task<UserConsumableList> GetAllAsync() override;
  // Leaves the cached list as it is: the spent unit stays listed until the apply action runs the
  // delete action.
  Engine::Task<std::int64_t> ApplyAsync(std::int64_t consumableId, std::int64_t subjectId) override {
    return _innerComponent->ApplyAsync(consumableId, subjectId);
  }
};

}  // namespace Orvex::Content
