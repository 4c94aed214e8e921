#pragma once
// The collection book's two get-all actions (no input, validators or handlers of their own):
//
//   IBaseCollectibleGroupGetAllAction  the book's groups as a new array on every run, built from the
//                                      cached sequence (none stays none), so a caller may reorder or
//                                      filter its copy
//   ICollectionGroupGetAllAction       the user's collection groups: the cached list object itself,
//                                      so what a caller adds (the track action) every reader sees
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/progression/collection-book/data/ScrapbookDataSources.h"

namespace VNT::Progression {

class IBaseCollectibleGroupGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<BaseCollectibleGroupList> {};
class ICollectionGroupGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<CollectionGroupList> {};

class BaseCollectibleGroupGetAllAction : public Orvex::Actions::ScriptableActionOutput<BaseCollectibleGroupList>,
                                         public IBaseCollectibleGroupGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IBaseCollectibleGroupDataSource>;
  explicit BaseCollectibleGroupGetAllAction(std::shared_ptr<IBaseCollectibleGroupDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BaseCollectibleGroupList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IBaseCollectibleGroupDataSource> _dataSource;
};

class CollectionGroupGetAllAction : public Orvex::Actions::ScriptableActionOutput<CollectionGroupList>,
                                    public ICollectionGroupGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<ICollectionGroupDataSource>;
  explicit CollectionGroupGetAllAction(std::shared_ptr<ICollectionGroupDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<CollectionGroupList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<ICollectionGroupDataSource> _dataSource;
};

}  // namespace VNT::Progression
