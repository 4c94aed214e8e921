#pragma once
// The framework's own ready-to-subclass collection view, the sibling of BaseCollectionView: the
// engine view plus a busy spinner while the first data loads, a status container (an empty-state
// panel, a canvas group) shown when every section is empty, the styled cells' appear and press
// animations, section filtering, optional sorting of every section by one rule, one header and one
// footer flag for all sections, and an item-selected event that carries the model.
//
//   class SeasonHistoryList : public OrvexCollectionView<std::int32_t, std::shared_ptr<SeasonViewModel>> {
//    protected:
//     std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override { ... }
//   };
//   list->onDidSelectItem.Add([](auto model, IndexPath path) { ... });
//   list->SetDataSource(seasons);            // reloads (not animated) when the editor flag says so
//
// Where it differs from BaseCollectionView: the spinner and the status are settled after each
// reload (in its OnDidReloadData handler), not before; the automatic reload is never animated and
// is an editor flag; UpdateDataSource always reloads; showing the status container fades the group
// in (0.2 s after 0.1 s) and leaves the scroll view enabled.
//
// Order of a selection: DidSelectItem raises onDidSelectItem(model, path) first, then the cell's
// Release; headers and footers raise nothing. The non-generic view's onDidSelectItem (index path
// only) is a separate event and is raised after this hook by the engine.
//
// Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"
#include "framework/collection-view/views/StatusCollectionView.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/indicators/UIActivityIndicator.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class OrvexCollectionView : public internal::StatusCollectionView<TKey, TModel> {
 public:
  using Shared = internal::StatusCollectionView<TKey, TModel>;
  using Base = UICollectionView<TKey, TModel>;
  using typename Base::Cell;
  using typename Base::DataSource;
  using typename Base::ItemListPtr;
  using Base::UpdateDataSource;  // the engine's batched form
  using Descriptor = std::shared_ptr<SortDescriptorDefinition<TModel>>;

  struct Sorting {
    Descriptor descriptor;
    bool ascending = false;
  };

  // A row-count component reports 0 from its wake on.
  static constexpr bool kRowCountFromWake = true;

  // Raised when an item cell is selected, with the shown model.
  Engine::Event<TModel, IndexPath> onDidSelectItem;

  bool IsIndexPathVisible(const IndexPath& indexPath) const {
    const auto& visible = this->visibleIndexPaths();
    return std::find(visible.begin(), visible.end(), indexPath) != visible.end();
  }

  // Shows the data given, leaving the initial data alone; always reloads.
  void UpdateDataSource(ItemListPtr dataSource) {
    Base::SetDataSource(std::move(dataSource));
    PlainReload();
  }
  void UpdateDataSource(std::shared_ptr<DataSource> dataSource) {
    Base::SetDataSource(std::move(dataSource));
    PlainReload();
  }

  // The scroll view ends enabled either way: showing switches it off and on again.
  void ShowStatusContainer(bool animated) {
    SetScrollEnabled(false);
    SetStatusContainerEnabled(true, animated);
  }
  void HideStatusContainer(bool animated) {
    SetScrollEnabled(true);
    SetStatusContainerEnabled(false, animated);
  }

  void ShowIndicator(bool animated) {
    if (UI::UIActivityIndicator* indicator = this->_indicator.get()) indicator->SetEnabledWithDelay(Shared::kIndicatorDelay, animated);
  }
  void HideIndicator(bool animated) {
    if (UI::UIActivityIndicator* indicator = this->_indicator.get()) indicator->SetDisabled(animated);
  }

  virtual void ShowEmptyState(bool animated) {
    HideIndicator(true);
    if (this->_dataSource->Count() > 0) {
      this->_dataSource = std::make_shared<DataSource>();
      this->_sections = {};
      PlainReload();
    }
    ShowStatusContainer(animated);
  }

  // Only while sorting is enabled; the new order shows at the next reload.
  void SetSorting(Descriptor descriptor, bool ascending) {
    if (!_isSortingEnabled) return;
    _currentSorting = Sorting{.descriptor = std::move(descriptor), .ascending = ascending};
    ApplySorting();
  }

  // Editor data: "Views" (required), "Animations", "DataSource", "Sections".
  Engine::ComponentRef<Engine::CanvasGroup> _statusCanvasGroup;
  bool _hasAutomaticReloadDataOnSetDataSource = true;
  bool _isSortingEnabled = false;
  bool _sectionHasHeader = false;
  bool _sectionHasFooter = false;

 protected:
  // SetDataSource: the automatic reload, when the editor flag says so.
  void DidSetDataSource() override { AutomaticallyReloadDataIfNeeded(); }
  void ShowPickedSections() override { UpdateDataSource(this->_dataSource); }
  void WakeStatus() override {
    HideStatusContainer(false);
    ShowIndicator(true);
  }

  // Each section by the current rule, in the initial data and in the shown data (the rule is asked
  // twice per section); nothing is reloaded. A section the initial data lacks (UpdateDataSource
  // brought it) has only its shown list sorted.
  void ApplySorting() {
    if (!_isSortingEnabled || !_currentSorting.descriptor) return;
    const Descriptor descriptor = _currentSorting.descriptor;
    const bool ascending = _currentSorting.ascending;
    for (const TKey& key : this->_sections) {
      if (const ItemListPtr* initial = this->_initialDatasource->Find(key))
        this->_initialDatasource->Set(key, descriptor->Sort(*initial, ascending));
      this->_dataSource->Set(key, descriptor->Sort(this->_dataSource->At(key), ascending));
    }
  }

  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override {
    throw Engine::NotImplementedException("The collection view's layout asks for item sizes; override SizeForItemAtIndexPath.");
  }
  bool SectionHasHeader(std::int32_t) override { return _sectionHasHeader; }
  bool SectionHasFooter(std::int32_t) override { return _sectionHasFooter; }

  void DidSelectItem(Cell& cell, const IndexPath& indexPath) override {
    if (indexPath.type != UICollectionViewCellType::Cell) return;
    if (onDidSelectItem.Count() > 0) onDidSelectItem.Raise(this->GetValue(indexPath), indexPath);
    if (this->_animateCellPress) Shared::StyledCell(cell).Release();
  }

  Sorting _currentSorting;

 private:
  void PlainReload() { this->ReloadData(false, IndexPath::empty, UICollectionViewScrollPosition::Top); }

  void AutomaticallyReloadDataIfNeeded() {
    if (!_hasAutomaticReloadDataOnSetDataSource) return;
    this->_isReloadingData = true;
    PlainReload();
  }

  void SetScrollEnabled(bool enabled) {
    if (UIScrollView* scroll = this->scrollView.get()) scroll->SetEnabled(enabled);
  }

  void SetStatusContainerEnabled(bool isEnabled, bool animated) {
    SetScrollEnabled(true);
    if (Engine::CanvasGroup* group = _statusCanvasGroup.get()) UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, isEnabled, animated);
  }

  void HandleOnDidReloadData() override {
    Shared::HandleOnDidReloadData();
    HideIndicator(true);
    if (this->IsEmpty()) ShowStatusContainer(false);
    else HideStatusContainer(false);
  }
};

}  // namespace Orvex::CollectionView
