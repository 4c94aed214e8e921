#pragma once
// A status collection view of one plain list (section 0) sorted by a sorting rule. It reloads by
// itself after sorting (the automatic reload is off from wake): a new list is always shown in the
// default order, the rule chosen before is forgotten; a sort request reorders the shown list and
// reloads once the first reload has completed. SetDataSource after the first reload therefore
// reloads twice (the request's and its own).
//
// A request before any data (a header tapped while the list loads) records the rule and direction
// and reorders nothing. Main thread only.
#include <cstdint>
#include <memory>

#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/ISortDescriptorListener.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"

namespace Orvex::CollectionView {

template <class TModel>
class BaseSortableListCollectionView : public BaseCollectionView<std::int32_t, TModel>,
                                       public ISortDescriptorListener<TModel> {
 public:
  using Base = BaseCollectionView<std::int32_t, TModel>;
  using typename Base::ItemListPtr;
  using Base::SetDataSource;
  using Descriptor = std::shared_ptr<SortDescriptorDefinition<TModel>>;

  void SetDataSource(ItemListPtr dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    Sort(_defaultSorting, 0, _defaultSortingAscending);
    Reload();
  }

  // The group index is not used; the initial data is not touched.
  void Sort(Descriptor descriptor, std::int32_t groupIndex, bool ascending) override {
    _currentSorting = descriptor;
    _currentSortingAscending = ascending;
    if (descriptor && !this->_sections.empty()) {
      const std::int32_t key = this->_sections.front();
      this->_dataSource->Set(key, descriptor->Sort(this->_dataSource->At(key), ascending));
    }
    if (this->_firstReloadDataCompleted) Reload();
  }

  // Editor data ("Sorting").
  Descriptor _defaultSorting;
  bool _defaultSortingAscending = true;

 protected:
  void Awake() override {
    Base::Awake();
    this->_hasAutomaticReloadDataOnSetDataSource = false;
  }

  Descriptor _currentSorting;
  bool _currentSortingAscending = true;

 private:
  void Reload() { this->ReloadData(true, IndexPath::empty, UICollectionViewScrollPosition::Top); }
};

}  // namespace Orvex::CollectionView
