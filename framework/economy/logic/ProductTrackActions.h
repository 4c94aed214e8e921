#pragma once
// IProductTrackGetAllAction: the product tracks as the data source gives them (the cached array;
// treat it as read-only). No validators, no handlers of its own.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/economy/data/ProductTrack.h"

namespace Orvex::Economy {

class IProductTrackGetAllAction : public virtual Actions::IScriptableActionOutput<ProductTrackList> {};

class ProductTrackGetAllAction : public Actions::ScriptableActionOutput<ProductTrackList>, public IProductTrackGetAllAction {
 public:
  using Dependencies = Core::Deps<IProductTrackDataSource>;
  explicit ProductTrackGetAllAction(std::shared_ptr<IProductTrackDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ProductTrackList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IProductTrackDataSource> _dataSource;
};

}  // namespace Orvex::Economy
