#pragma once
// What BaseCollectionView and OrvexCollectionView share: the initial data and the shown copy,
// section picking, the styled cells' press and release, and tracking of the first reload and the
// first scroll. Each view says what follows a data change, how its status shows at wake and, for
// the framework's own view, what a selection and a reload also do. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/ui/indicators/UIActivityIndicator.h"

namespace Orvex::CollectionView::internal {

template <class TKey, class TModel>
class StatusCollectionView : public UICollectionView<TKey, TModel> {
 public:
  using Base = UICollectionView<TKey, TModel>;
  using typename Base::Cell;
  using typename Base::DataSource;
  using typename Base::ItemListPtr;

  static constexpr float kIndicatorDelay = 0.2f;

  // The list becomes the only section (under the key type's default value).
  void SetDataSource(ItemListPtr dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    auto initial = std::make_shared<DataSource>();
    for (const auto& [key, list] : *this->_dataSource) initial->Add(key, list);
    _initialDatasource = std::move(initial);
    this->_dataSource = std::make_shared<DataSource>(*_initialDatasource);
    DidSetDataSource();
  }
  // The caller's dictionary itself is kept as the initial data; a copy of it is shown.
  void SetDataSource(std::shared_ptr<DataSource> dataSource) override {
    Base::SetDataSource(dataSource);
    _initialDatasource = std::move(dataSource);
    this->_dataSource = std::make_shared<DataSource>(*_initialDatasource);
    DidSetDataSource();
  }

  // Shows the sections of the initial data named by `keys`, in the order of `keys`; keys the
  // initial data lacks are skipped, and a key named twice is taken once (at its first place). The
  // shown dictionary is emptied and refilled in place, then shown as the view's UpdateDataSource
  // shows a dictionary.
  void SetActiveSections(const std::vector<TKey>& keys) {
    // Shown as it is (UpdateDataSource was given the initial dictionary itself), the initial data is
    // detached first: emptying the shown dictionary must not wipe the sections picked from.
    if (this->_dataSource == _initialDatasource) _initialDatasource = std::make_shared<DataSource>(*_initialDatasource);
    DataSource& shown = *this->_dataSource;
    shown = DataSource();
    for (const TKey& key : keys) {
      if (shown.ContainsKey(key)) continue;
      if (const ItemListPtr* list = _initialDatasource->Find(key)) shown.Add(key, *list);
    }
    this->_sections.clear();
    for (const auto& entry : shown) this->_sections.push_back(entry.first);
    ShowPickedSections();
  }

  // Items over all shown sections; headers and footers are not counted.
  std::int32_t GetTotalRowCount() const {
    std::int32_t count = 0;
    for (const TKey& key : this->_sections) count += static_cast<std::int32_t>(this->_dataSource->At(key)->size());
    return count;
  }

  // Editor data ("marked required"; a missing one is tolerated: its steps are skipped).
  Engine::ComponentRef<UI::UIActivityIndicator> _indicator;
  bool _animateCellAppear = true;
  bool _animateCellPress = true;

 protected:
  bool _shouldAnimateAppearingCells() const noexcept { return _animateCellAppear && !_firstReloadDataCompleted; }

  // After SetDataSource has set the initial and the shown data.
  virtual void DidSetDataSource() = 0;
  // After SetActiveSections has refilled the shown dictionary.
  virtual void ShowPickedSections() = 0;
  // At wake, after the engine view's wake handling and before the reload and scroll listeners.
  virtual void WakeStatus() = 0;

  void Awake() override {
    Base::Awake();
    WakeStatus();
    std::weak_ptr<StatusCollectionView> weak = this->template SharedAs<StatusCollectionView>();
    _reloadListener = this->OnDidReloadData.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnDidReloadData();
    });
    _scrollListener = this->OnDidScroll.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnDidScroll();
    });
  }

  void OnDestroy() override {
    Base::OnDestroy();
    this->OnDidReloadData.Remove(_reloadListener);
    this->OnDidScroll.Remove(_scrollListener);
  }

  // Item cells dip while pressed; headers, footers and unknown elements never do.
  void WillSelectItem(Cell& cell, const IndexPath& indexPath) override {
    if (_animateCellPress && indexPath.type == UICollectionViewCellType::Cell) StyledCell(cell).Press();
  }
  void DidSelectItem(Cell& cell, const IndexPath& indexPath) override {
    if (_animateCellPress && indexPath.type == UICollectionViewCellType::Cell) StyledCell(cell).Release();
  }
  void DidUnselectItem(Cell& cell, const IndexPath& indexPath) override {
    if (_animateCellPress && indexPath.type == UICollectionViewCellType::Cell) StyledCell(cell).Release();
  }

  virtual void HandleOnDidReloadData() {
    _firstReloadDataCompleted = true;
    _isReloadingData = false;
  }
  void HandleOnDidScroll() { _firstScrollCompleted = true; }

  // With `_animateCellPress` on, item cells are styled cells; another class is a programming error.
  static BaseCollectionViewCell<TModel>& StyledCell(Cell& cell) {
    auto* styled = dynamic_cast<BaseCollectionViewCell<TModel>*>(&cell);
    if (styled == nullptr) throw Engine::InvalidCastException();
    return *styled;
  }

  // No section holds an item (headers and footers play no part).
  bool IsEmpty() const {
    for (const auto& entry : *this->_dataSource)
      if (!entry.second->empty()) return false;
    return true;
  }

  bool _firstReloadDataCompleted = false;
  bool _isReloadingData = false;
  bool _firstScrollCompleted = false;
  std::shared_ptr<DataSource> _initialDatasource = std::make_shared<DataSource>();

 private:
  Engine::Event<>::Token _reloadListener = 0;
  Engine::Event<>::Token _scrollListener = 0;
};

}  // namespace Orvex::CollectionView::internal
