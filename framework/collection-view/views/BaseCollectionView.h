#pragma once
// The collection view most lists and grids of the game's screens derive from: the engine view plus
// the states a list passes through while its data is fetched and shown.
//
//   spinner       asked at wake to appear 0.2 s later; hidden by the first data change (a show
//                 still pending is cancelled, so quick data never shows it) or ShowEmptyState
//   status text   transparent with scrolling on from wake; after each data change faded in (0.5 s)
//                 with scrolling off when no section holds an item, else hidden at once; the
//                 screen writes the text itself
//   reload        every SetDataSource, UpdateDataSource and SetActiveSections requests one
//                 (animated for the list forms and SetDataSource) while
//                 `_hasAutomaticReloadDataOnSetDataSource` is set; subclasses may switch it off
//   sections      SetDataSource keeps the whole data as `_initialDatasource`; the view shows a
//                 shallow copy (own dictionary, the same lists); SetActiveSections picks from it
//   cells         `_shouldAnimateAppearingCells` (appear animation) until the first reload has
//                 ended; item cells are BaseCollectionViewCells that dip on press
//
//   class RosterList : public BaseCollectionView<std::int32_t, std::shared_ptr<PlayerViewModel>> {
//    protected:
//     std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override {
//       auto cell = Dequeue<PlayerCell>(path);
//       if (cell) cell->Configure(GetValue(path), path, _shouldAnimateAppearingCells());
//       return cell;
//     }
//     Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {0, 120}; }
//   };
//
// Order of one data change: the engine takes the data; the initial data and the shown copy are set
// (SetDataSource only); the spinner is told to hide; the empty test shows or hides the status
// text; the reload is requested (it runs at the end of the frame, then OnDidReloadData sets
// `_firstReloadDataCompleted`). The engine's batched UpdateDataSource(updates, completion,
// animated) stays available and runs none of these steps.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class BaseCollectionView : public UICollectionView<TKey, TModel> {
 public:
  using Base = UICollectionView<TKey, TModel>;
  using typename Base::Cell;
  using typename Base::DataSource;
  using typename Base::ItemListPtr;
  using Base::UpdateDataSource;  // the engine's batched form

  static constexpr float kStatusFadeDuration = 0.5f;
  static constexpr float kIndicatorDelay = 0.2f;

  const std::shared_ptr<UICollectionViewLayout>& layout() const noexcept { return this->_layout; }

  // The list becomes the only section (under the key type's default value).
  void SetDataSource(ItemListPtr dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    auto initial = std::make_shared<DataSource>();
    for (const auto& [key, list] : *this->_dataSource) initial->Add(key, list);
    _initialDatasource = std::move(initial);
    this->_dataSource = std::make_shared<DataSource>(*_initialDatasource);
    HandleReloadData(true);
  }
  // The caller's dictionary itself is kept as the initial data; a copy of it is shown.
  void SetDataSource(std::shared_ptr<DataSource> dataSource) override {
    Base::SetDataSource(dataSource);
    _initialDatasource = std::move(dataSource);
    this->_dataSource = std::make_shared<DataSource>(*_initialDatasource);
    HandleReloadData(true);
  }

  // Replaces the shown data, not the initial data. The dictionary form shows the caller's
  // dictionary itself and reloads without animation (the status text shows without a fade).
  void UpdateDataSource(ItemListPtr dataSource) {
    Base::SetDataSource(std::move(dataSource));
    HandleReloadData(true);
  }
  void UpdateDataSource(std::shared_ptr<DataSource> dataSource) {
    Base::SetDataSource(std::move(dataSource));
    HandleReloadData(false);
  }

  // Shows the sections of the initial data named by `keys`, in the order of `keys`; keys the
  // initial data lacks are skipped, and a key named twice is taken once (at its first place). The
  // shown dictionary is emptied and refilled in place; the switch is never animated.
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
    UpdateDataSource(this->_dataSource);
  }

  void ShowStatusText(bool animated) { SetStatusText(true, animated); }
  void HideStatusText(bool animated) { SetStatusText(false, animated); }

  void ShowIndicator() {
    if (UI::UIActivityIndicator* indicator = _indicator.get()) indicator->SetEnabledWithDelay(kIndicatorDelay, true);
  }
  void HideIndicator() {
    if (UI::UIActivityIndicator* indicator = _indicator.get()) indicator->SetDisabled(true);
  }

  // Nothing to show: the shown data is dropped (a reload follows when it had sections, whatever the
  // automatic switch says) and the status text fades in. The initial data stays, so SetActiveSections
  // can bring the sections back.
  virtual void ShowEmptyState() {
    HideIndicator();
    if (this->_dataSource->Count() > 0) {
      this->_dataSource = std::make_shared<DataSource>();
      this->_sections = {};
      this->ReloadData(false, IndexPath::empty, UICollectionViewScrollPosition::Top);
    }
    ShowStatusText(true);
  }

  // Items over all shown sections; headers and footers are not counted.
  std::int32_t GetTotalRowCount() const {
    std::int32_t count = 0;
    for (const TKey& key : this->_sections) count += static_cast<std::int32_t>(this->_dataSource->At(key)->size());
    return count;
  }

  // Editor data ("marked required"; a missing one is tolerated: its steps are skipped).
  Engine::ComponentRef<UI::UIActivityIndicator> _indicator;
  Engine::ComponentRef<UI::UITextView> _statusTextView;
  bool _animateCellAppear = true;
  bool _animateCellPress = true;

 protected:
  bool _shouldAnimateAppearingCells() const noexcept { return _animateCellAppear && !_firstReloadDataCompleted; }

  void Awake() override {
    Base::Awake();
    HideStatusText(false);
    ShowIndicator();
    std::weak_ptr<BaseCollectionView> weak = this->template SharedAs<BaseCollectionView>();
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

  bool _hasAutomaticReloadDataOnSetDataSource = true;
  bool _firstReloadDataCompleted = false;
  bool _isReloadingData = false;
  bool _firstScrollCompleted = false;
  std::shared_ptr<DataSource> _initialDatasource = std::make_shared<DataSource>();

 private:
  // With `_animateCellPress` on, item cells are styled cells; another class is a programming error.
  static BaseCollectionViewCell<TModel>& StyledCell(Cell& cell) {
    auto* styled = dynamic_cast<BaseCollectionViewCell<TModel>*>(&cell);
    if (styled == nullptr) throw Engine::InvalidCastException();
    return *styled;
  }

  void HandleReloadData(bool animated) {
    HideIndicator();
    if (IsEmpty()) ShowStatusText(animated);
    else HideStatusText(false);
    InternalReloadData(animated);
  }

  void InternalReloadData(bool animated) {
    if (!_hasAutomaticReloadDataOnSetDataSource) return;
    _isReloadingData = true;
    this->ReloadData(animated, IndexPath::empty, UICollectionViewScrollPosition::Top);
  }

  // No section holds an item (headers and footers play no part).
  bool IsEmpty() const {
    for (const auto& entry : *this->_dataSource)
      if (!entry.second->empty()) return false;
    return true;
  }

  // Show: scrolling off, alpha 1; hide: scrolling on, alpha 0. A fade still running is completed
  // first, so the new one starts from the old one's target.
  void SetStatusText(bool show, bool animated) {
    if (UIScrollView* scroll = this->scrollView.get()) scroll->SetEnabled(!show);
    UI::UITextView* text = _statusTextView.get();
    if (text == nullptr) return;
    if (_fadeTween && _fadeTween.IsActive()) _fadeTween.Kill(true);
    const float alpha = show ? 1.0f : 0.0f;
    if (animated) {
      // No ease is chosen: the tween service's default applies. Linked to the text's object, so it
      // dies with it.
      _fadeTween = Engine::Tweening::ToAlpha([text] { return text->color(); }, [text](Engine::Color c) { text->SetColor(c); },
                                             alpha, kStatusFadeDuration);
      _fadeTween.SetTarget(text);
      if (Engine::GameObject* object = text->GetGameObject()) _fadeTween.SetLink(*object);
    } else {
      Engine::Color color = text->color();
      color.a = alpha;
      text->SetColor(color);
    }
  }

  void HandleOnDidReloadData() {
    _firstReloadDataCompleted = true;
    _isReloadingData = false;
  }
  void HandleOnDidScroll() { _firstScrollCompleted = true; }

  Engine::Tween _fadeTween;
  Engine::Event<>::Token _reloadListener = 0;
  Engine::Event<>::Token _scrollListener = 0;
};

}  // namespace Orvex::CollectionView
