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
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/StatusCollectionView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class BaseCollectionView : public internal::StatusCollectionView<TKey, TModel> {
 public:
  using Shared = internal::StatusCollectionView<TKey, TModel>;
  using Base = UICollectionView<TKey, TModel>;
  using typename Base::Cell;
  using typename Base::DataSource;
  using typename Base::ItemListPtr;
  using Base::UpdateDataSource;  // the engine's batched form

  static constexpr float kStatusFadeDuration = 0.5f;
  // A row-count component reports nothing before the first reload.
  static constexpr bool kRowCountFromWake = false;

  const std::shared_ptr<UICollectionViewLayout>& layout() const noexcept { return this->_layout; }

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

  void ShowStatusText(bool animated) { SetStatusText(true, animated); }
  void HideStatusText(bool animated) { SetStatusText(false, animated); }

  void ShowIndicator() {
    if (UI::UIActivityIndicator* indicator = this->_indicator.get()) indicator->SetEnabledWithDelay(Shared::kIndicatorDelay, true);
  }
  void HideIndicator() {
    if (UI::UIActivityIndicator* indicator = this->_indicator.get()) indicator->SetDisabled(true);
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

  // Editor data ("marked required"; a missing one is tolerated: its steps are skipped).
  Engine::ComponentRef<UI::UITextView> _statusTextView;

 protected:
  // SetDataSource: the reload, animated.
  void DidSetDataSource() override { HandleReloadData(true); }
  void ShowPickedSections() override { UpdateDataSource(this->_dataSource); }
  void WakeStatus() override {
    HideStatusText(false);
    ShowIndicator();
  }

  bool _hasAutomaticReloadDataOnSetDataSource = true;

 private:
  void HandleReloadData(bool animated) {
    HideIndicator();
    if (this->IsEmpty()) ShowStatusText(animated);
    else HideStatusText(false);
    InternalReloadData(animated);
  }

  void InternalReloadData(bool animated) {
    if (!_hasAutomaticReloadDataOnSetDataSource) return;
    this->_isReloadingData = true;
    this->ReloadData(animated, IndexPath::empty, UICollectionViewScrollPosition::Top);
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

  Engine::Tween _fadeTween;
};

}  // namespace Orvex::CollectionView
