/*
 * Layers the access to coin stacks behind interfaces. The get action asks the get-all action,
 * which asks an ICoinStackDataSource; the cached source and the API source both implement that
 * interface, so the actions work the same with either.
 */
#pragma once
// The coin stacks: "api/v1/content/coinstacks" under the content version, cached under "CoinStack"
// for 365 days, and its two actions.
//
//   ICoinStackGetAllAction   the data source's list
//   ICoinStackGetAction      the first stack with the id, or none (also with no list)
#include <cstdint>
#include <memory>
#include <string>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/coinstacks/CoinStack.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class ICoinStackDataSource {
 public:
  virtual ~ICoinStackDataSource() = default;
  virtual Engine::Task<CoinStackList> GetAllAsync() = 0;
};

class CoinStackDataSource final : public BaseVersionApiDataSource, public ICoinStackDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<CoinStackList> GetAllAsync() override;
};

// A decorator: it wraps one ICoinStackDataSource and is one itself, so it can stand wherever the
// plain source could.
class CoinStackCachedDataSource final : public Core::BaseCachedDataSource<ICoinStackDataSource>, public ICoinStackDataSource {
 public:
  using Core::BaseCachedDataSource<ICoinStackDataSource>::BaseCachedDataSource;
  // One fixed key, because the whole list is a single cache entry; after a change of the key,
  // lists stored under the old one are no longer found.
  static std::string GetCacheKey() { return "CoinStack"; }
  Engine::Task<CoinStackList> GetAllAsync() override;
};

// Virtual inheritance lets an implementing class share one copy of this base with any other path
// that also inherits it virtually.
class ICoinStackGetAllAction : public virtual Actions::IScriptableActionOutput<CoinStackList> {};
class ICoinStackGetAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, CoinStackPtr> {};

class CoinStackGetAllAction final : public Actions::ScriptableActionOutput<CoinStackList>, public ICoinStackGetAllAction {
 public:
  using Dependencies = Core::Deps<ICoinStackDataSource>;
  explicit CoinStackGetAllAction(std::shared_ptr<ICoinStackDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  // Hands on the source's own task and adds no caching or error handling.
  Engine::Task<CoinStackList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<ICoinStackDataSource> _dataSource;
};

// Depends on the get-all action instead of the data source, so each lookup runs that action first.
class CoinStackGetAction final : public Actions::ScriptableActionInputOutput<std::int64_t, CoinStackPtr>,
                                 public ICoinStackGetAction {
 public:
  using Dependencies = Core::Deps<ICoinStackGetAllAction>;
  explicit CoinStackGetAction(std::shared_ptr<ICoinStackGetAllAction> getAllAction) : _getAllAction(std::move(getAllAction)) {}

 protected:
  Engine::Task<CoinStackPtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<ICoinStackGetAllAction> _getAllAction;
};

}  // namespace Orvex::Content
