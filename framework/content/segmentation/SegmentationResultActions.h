/*
 * Two thin actions over one segmentation data source: one asks through GetAsync, the other through
 * RefreshAsync, and neither keeps a result itself. With the cached source registered, a refresh
 * that brings a value also changes what later gets return.
 */
#pragma once
// The segmentation's actions: get (the cached result, fetched when the cache has none; the load
// screen's second step) and refresh (asked again when a live event starts or ends).
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/segmentation/SegmentationResultDataSource.h"

namespace Orvex::Content {

// Adds nothing to the base, but gives the container a type of its own to register: the refresh
// action has the same output type and could not be told apart by it.
class ISegmentationResultGetAction : public virtual Actions::IScriptableActionOutput<SegmentationResultPtr> {};

class SegmentationResultGetAction : public Actions::ScriptableActionOutput<SegmentationResultPtr>,
                                    public ISegmentationResultGetAction {
 public:
  using Dependencies = Core::Deps<ISegmentationResultDataSource>;
  explicit SegmentationResultGetAction(std::shared_ptr<ISegmentationResultDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  // Segmented get-all actions await this before they filter, so a failure here fails them too.
  Engine::Task<SegmentationResultPtr> GenerateOutputAsync() override { return _dataSource->GetAsync(); }

 private:
  std::shared_ptr<ISegmentationResultDataSource> _dataSource;
};

class ISegmentationResultRefreshAction : public virtual Actions::IScriptableActionOutput<SegmentationResultPtr> {};

class SegmentationResultRefreshAction : public Actions::ScriptableActionOutput<SegmentationResultPtr>,
                                        public ISegmentationResultRefreshAction {
 public:
  using Dependencies = Core::Deps<ISegmentationResultDataSource>;
  explicit SegmentationResultRefreshAction(std::shared_ptr<ISegmentationResultDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  // An empty answer reaches the caller as null even though the cached source keeps its earlier
  // result, so null here does not mean that a get would give null.
  Engine::Task<SegmentationResultPtr> GenerateOutputAsync() override { return _dataSource->RefreshAsync(); }

 private:
  std::shared_ptr<ISegmentationResultDataSource> _dataSource;
};

}  // namespace Orvex::Content
