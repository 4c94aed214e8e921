#pragma once
// The collection book's data sources, each an API source wrapped by a cached one reading through the
// shared cache (365 days):
//
//   IBaseCollectibleGroupDataSource  "api/v2/content/collectiblegroups?version=…", cached as
//                                    "BaseCollectibleGroup"
//   ICollectionGroupDataSource       GET "api/v1/user/collectiongroups", cached as "CollectionGroup";
//                                    a 404 gives none, which is not stored, so the next read asks again
//
// Other failures pass to the caller unchanged and nothing is stored.
#include <string>

#include "engine/async/Task.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/progression/collection-book/data/ScrapbookModels.h"

namespace VNT::Progression {

class IBaseCollectibleGroupDataSource {
 public:
  virtual ~IBaseCollectibleGroupDataSource() = default;
  virtual Engine::Task<BaseCollectibleGroupList> GetAllCollectibleGroupsAsync() = 0;
};

class ICollectionGroupDataSource {
 public:
  virtual ~ICollectionGroupDataSource() = default;
  virtual Engine::Task<CollectionGroupList> GetAllCollectionGroupsAsync() = 0;
};

class BaseCollectibleGroupDataSource : public Orvex::Content::BaseVersionApiDataSource, public IBaseCollectibleGroupDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<BaseCollectibleGroupList> GetAllCollectibleGroupsAsync() override;
};

class CollectionGroupDataSource : public Orvex::Core::BaseApiDataSource, public ICollectionGroupDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<CollectionGroupList> GetAllCollectionGroupsAsync() override;
};

class BaseCollectibleGroupCachedDataSource : public Orvex::Core::BaseCachedDataSource<IBaseCollectibleGroupDataSource>,
                                             public IBaseCollectibleGroupDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IBaseCollectibleGroupDataSource>::BaseCachedDataSource;
  static std::string GetByCacheKey() { return "BaseCollectibleGroup"; }
  Engine::Task<BaseCollectibleGroupList> GetAllCollectibleGroupsAsync() override;
};

class CollectionGroupCachedDataSource : public Orvex::Core::BaseCachedDataSource<ICollectionGroupDataSource>,
                                        public ICollectionGroupDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ICollectionGroupDataSource>::BaseCachedDataSource;
  static std::string GetByCacheKey() { return "CollectionGroup"; }
  Engine::Task<CollectionGroupList> GetAllCollectionGroupsAsync() override;
};

}  // namespace VNT::Progression
