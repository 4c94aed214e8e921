#pragma once
// A sectioned status collection view whose sections are sorted by sorting rules: each section on
// its own, or all together with `_shouldSortAllSections`. It answers the sort controls' requests
// (ISortDescriptorListener) and keeps the rule and direction last applied to each section position
// in `_currentSorting`, which section headers read to show the current sorting.
//
//   view->SetDataSource(players);        // every section sorted by the fallback rule
//   view->SetDataSource(players, 2);     // by the default entry with index 2
//   header->Delegate = view;  header->groupIndex = 1;   // a tap sorts section 1
//
// Sorting replaces the lists (the rule returns a new one), in the shown data and in the initial
// data under the same key, so a later SetActiveSections brings back sorted lists; afterwards the
// two dictionaries hold different list objects. Every sort request also becomes the fallback rule
// of the next SetDataSource (in the default direction). Reloads are animated, queued, and run at
// the end of the frame after the sorting: SetDataSource with the automatic flag queues two (the
// data change's and the sorting's); a request reloads once the first reload has completed (and,
// sorting all sections with the automatic flag, once more).
//
// Failures: a group index that is no section position is an ArgumentOutOfRangeException before
// the section changes (after a request has already replaced the fallback rule; no reload then).
// Two default entries with the requested index are an InvalidOperationException after the data
// was set (shown unsorted). A section the initial data lacks (UpdateDataSource brought it) has only
// its shown list sorted. Without a rule (missing editor data) nothing is reordered, the sorting is
// still recorded and the reloads follow the same rules.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/DefaultSortDescriptor.h"
#include "framework/collection-view/views/ISortDescriptorListener.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"

namespace Orvex::CollectionView {

template <class TModel>
struct SortingState {
  std::shared_ptr<SortDescriptorDefinition<TModel>> descriptor;
  bool ascending = false;

  bool operator==(const SortingState&) const = default;
};

template <class TKey, class TModel>
class BaseSortableDictionaryCollectionView : public BaseCollectionView<TKey, TModel>,
                                             public ISortDescriptorListener<TModel> {
 public:
  using Base = BaseCollectionView<TKey, TModel>;
  using typename Base::DataSource;
  using typename Base::ItemListPtr;
  using Descriptor = std::shared_ptr<SortDescriptorDefinition<TModel>>;

  void SetDataSource(std::shared_ptr<DataSource> dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    SortBySortDescriptor(_fallBackDefaultSorting, _defaultSortingAscending);
  }
  void SetDataSource(ItemListPtr dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    SortBySortDescriptor(_fallBackDefaultSorting, _defaultSortingAscending);
  }
  // Sorted by the default entry whose `index` is `sortDescriptorIndex`: its rule (the fallback rule
  // when it has none) in its direction; no such entry: the fallback rule in the default direction.
  void SetDataSource(std::shared_ptr<DataSource> dataSource, std::int32_t sortDescriptorIndex) {
    Base::SetDataSource(std::move(dataSource));
    const DefaultSortDescriptor<TModel>* entry = nullptr;
    for (const auto& candidate : _defaultSorting) {
      if (candidate.index != sortDescriptorIndex) continue;
      if (entry != nullptr) throw Engine::InvalidOperationException("Sequence contains more than one matching element");
      entry = &candidate;
    }
    if (entry == nullptr) SortBySortDescriptor(_fallBackDefaultSorting, _defaultSortingAscending);
    else if (entry->sortDescriptorDefinition) SortBySortDescriptor(entry->sortDescriptorDefinition, entry->defaultSortingAscending);
    else SortBySortDescriptor(_fallBackDefaultSorting, entry->defaultSortingAscending);
  }

  void Sort(Descriptor descriptor, std::int32_t groupIndex, bool ascending) override {
    _fallBackDefaultSorting = descriptor;
    if (!_shouldSortAllSections) SortWithoutReload(descriptor, groupIndex, ascending);
    else SortBySortDescriptor(descriptor, ascending);
    if (this->_firstReloadDataCompleted) Reload();
  }

  // Sorts the section at `groupIndex`; no reload, no event.
  void SortWithoutReload(Descriptor descriptor, std::int32_t groupIndex, bool ascending) {
    if (this->_sections.empty()) return;
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= this->_sections.size())
      throw Engine::ArgumentOutOfRangeException("index", std::to_string(groupIndex));
    const TKey key = this->_sections[static_cast<std::size_t>(groupIndex)];
    _currentSorting.insert_or_assign(groupIndex, SortingState<TModel>{.descriptor = descriptor, .ascending = ascending});
    if (!descriptor) return;
    this->_dataSource->Set(key, descriptor->Sort(this->_dataSource->At(key), ascending));
    if (const ItemListPtr* initial = this->_initialDatasource->Find(key))
      this->_initialDatasource->Set(key, descriptor->Sort(*initial, ascending));
  }

  // Editor data ("Sorting").
  Descriptor _fallBackDefaultSorting;
  std::vector<DefaultSortDescriptor<TModel>> _defaultSorting;
  bool _defaultSortingAscending = true;
  bool _shouldSortAllSections = false;
  // Copied into the automatic-reload switch when the view wakes.
  bool _automaticReloadDataOnSetDataSource = true;

 protected:
  void Awake() override {
    Base::Awake();
    this->_hasAutomaticReloadDataOnSetDataSource = _automaticReloadDataOnSetDataSource;
  }

  // Every section by one rule, `_currentSorting` rebuilt from 0.
  void SortBySortDescriptor(Descriptor descriptor, bool ascending) {
    _currentSorting.clear();
    for (std::int32_t i = 0; static_cast<std::size_t>(i) < this->_sections.size(); ++i) {
      _currentSorting.insert_or_assign(i, SortingState<TModel>{.descriptor = descriptor, .ascending = ascending});
      SortWithoutReload(descriptor, i, ascending);
    }
    if (this->_hasAutomaticReloadDataOnSetDataSource) Reload();
  }

  // The rule and direction last applied to each section position, 0 to n−1 once data is set.
  std::map<std::int32_t, SortingState<TModel>> _currentSorting;

 private:
  void Reload() { this->ReloadData(true, IndexPath::empty, UICollectionViewScrollPosition::Top); }
};

}  // namespace Orvex::CollectionView
