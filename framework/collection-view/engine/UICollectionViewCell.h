#pragma once
// Cells: the pooled components that show a collection view's elements.
//
//   class PlayerCell : public UICollectionViewCell<std::shared_ptr<PlayerViewModel>> {
//    public:
//     void Configure(std::shared_ptr<PlayerViewModel> model, CollectionView::IndexPath path) override {
//       UICollectionViewCell::Configure(model, path);   // store first, then fill the widgets
//       ...
//     }
//    protected:
//     void CellDidAppear(bool hasAppearedBefore, bool animated) override { ... }
//   };
//
// `UICollectionViewCell<>` is the base every view handles; `UICollectionViewCell<TModel>` adds the
// model a cell shows. A cell is made from a template by its view, wakes (its reset runs once, through
// the virtual slot), then lives either idle in its view's pool (parked, Hidden) or bound to one index
// path. While bound, each visibility pass feeds UpdateContentVisibility with whether each of its two
// edges lies in the visible band; the four-state machine calls the hooks, always after storing the new
// state, in this order per call:
//
//   Hidden        one edge in:  Appearing, CellWillAppear; then both in: Visible, CellDidAppear
//   Appearing     both in: Visible, CellDidAppear; then neither in: Hidden (no hook)
//   Visible       not both in: Disappearing, CellWillDisappear; then neither in: Hidden, CellDidDisappear
//   Disappearing  neither in: Hidden, CellDidDisappear; then both in: Visible (no hook)
//
// PrepareForReuse (the view releases the cell) closes an open cycle before the state changes:
// Visible gets CellWillDisappear then CellDidDisappear, Appearing and Disappearing only
// CellDidDisappear; then the state is Hidden. Main thread only.
#include <cstdint>
#include <utility>

#include "framework/collection-view/engine/IndexPath.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::CollectionView {

enum class UICollectionViewCellState : std::int32_t { Hidden = 0, Appearing = 1, Visible = 2, Disappearing = 3 };

template <class TModel = void>
class UICollectionViewCell;

template <>
class UICollectionViewCell<void> : public UI::UIComponent {
 public:
  // Read by the layout pass (internal to the engine).
  UICollectionViewCellState _state = UICollectionViewCellState::Hidden;
  // The index path the cell was last bound to; written when the view binds it, kept on release.
  CollectionView::IndexPath IndexPath{};

  // Which binding of its view the cell is in: a number the view gives each bind, 0 while idle. A
  // copy (a cell made from a template) starts idle.
  class BindingNumber {
   public:
    BindingNumber() = default;
    BindingNumber(const BindingNumber&) {}
    BindingNumber& operator=(const BindingNumber&) {
      value = 0;
      return *this;
    }
    std::uint64_t value = 0;
  };
  BindingNumber _binding;

  virtual void PrepareForReuse();
  virtual void CellWillAppear(bool hasAppearedBefore, bool animated) {}
  virtual void CellDidAppear(bool hasAppearedBefore, bool animated) {}
  virtual void CellDidDisappear() {}
  virtual void CellWillDisappear() {}

  // One step of the visibility machine (called by the view's visibility pass).
  void UpdateContentVisibility(bool isMinBoundaryVisible, bool isMaxBoundaryVisible, bool hasAppearedBefore,
                               bool animated);

 protected:
  void Awake() override;
};

template <class TModel>
class UICollectionViewCell : public UICollectionViewCell<> {
 public:
  // Stores the model and the index path, nothing else; subclasses store first, then fill widgets.
  virtual void Configure(TModel model, CollectionView::IndexPath indexPath) {
    _model = std::move(model);
    _indexPath = indexPath;
  }

 protected:
  TModel _model{};
  CollectionView::IndexPath _indexPath{};
};

}  // namespace Orvex::CollectionView
