/*
 * Supplies the behaviour list in layers that share one interface. The cached source wraps another
 * IBehaviourDataSource and asks it when the cache has no entry; the action asks whichever source
 * it was given. The action therefore knows nothing of caching, and the layers are chosen where the
 * objects are built.
 */
#pragma once
// The behaviour content ("api/v1/content/behaviours" under the content version), kept under
// "Behaviour" for 365 days, and its get-all action (a member of the game's content preload group).
#include <memory>
#include <string>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

using BehaviourList = ContentList<Behaviour>;

class IBehaviourDataSource {
 public:
  virtual ~IBehaviourDataSource() = default;
  virtual Engine::Task<BehaviourList> GetAllAsync() = 0;
};

// The inherited constructor takes the API client and a version source.
class BehaviourDataSource : public BaseVersionApiDataSource, public IBehaviourDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<BehaviourList> GetAllAsync() override;
};

// Both is an IBehaviourDataSource and wraps one, so it can stand wherever the plain source does.
class BehaviourCachedDataSource : public Core::BaseCachedDataSource<IBehaviourDataSource>, public IBehaviourDataSource {
 public:
  using Core::BaseCachedDataSource<IBehaviourDataSource>::BaseCachedDataSource;
  // Static and without parameters: instances over the same cache share one entry.
  static std::string GetCacheKey() { return "Behaviour"; }
  Engine::Task<BehaviourList> GetAllAsync() override;
};

class IBehaviourGetAllAction : public virtual Actions::IScriptableActionOutput<BehaviourList> {};

class BehaviourGetAllAction : public Actions::ScriptableActionOutput<BehaviourList>, public IBehaviourGetAllAction {
 public:
  using Dependencies = Core::Deps<IBehaviourDataSource>;
  explicit BehaviourGetAllAction(std::shared_ptr<IBehaviourDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BehaviourList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IBehaviourDataSource> _dataSource;
};

}  // namespace Orvex::Content
