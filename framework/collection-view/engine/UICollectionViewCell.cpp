/*
 * Turns two edge flags into a cell's appear and disappear hooks, and closes an open cycle when the
 * cell is reset. Both paths work on _state, so repeating a pass with the same flags fires no
 * further hook.
 */
#include "framework/collection-view/engine/UICollectionViewCell.h"

namespace Orvex::CollectionView {

using State = UICollectionViewCellState;

void UICollectionViewCell<>::Awake() {
  UIComponent::Awake();
  PrepareForReuse();  // through the virtual slot, so a subclass's reset also runs at creation
}

void UICollectionViewCell<>::PrepareForReuse() {
  // A Hidden cell has no open cycle, so a second reset in a row calls no hooks.
  if (_state == State::Hidden) return;
  if (_state == State::Visible) CellWillDisappear();
  CellDidDisappear();
  _state = State::Hidden;
}

void UICollectionViewCell<>::UpdateContentVisibility(bool isMinBoundaryVisible, bool isMaxBoundaryVisible,
                                                     bool hasAppearedBefore, bool animated) {
  const bool any = isMinBoundaryVisible || isMaxBoundaryVisible;
  const bool both = isMinBoundaryVisible && isMaxBoundaryVisible;
  switch (_state) {
    case State::Hidden:
      // Two separate tests, not an else: a cell arriving with both edges in one pass gets both
      // hooks and ends Visible.
      if (any) {
        _state = State::Appearing;
        CellWillAppear(hasAppearedBefore, animated);
      }
      if (both) {
        _state = State::Visible;
        CellDidAppear(hasAppearedBefore, animated);
      }
      break;
    case State::Appearing:
      if (both) {
        _state = State::Visible;
        CellDidAppear(hasAppearedBefore, animated);
      }
      if (!any) _state = State::Hidden;
      break;
    case State::Visible:
      if (!both) {
        _state = State::Disappearing;
        CellWillDisappear();
      }
      if (!any) {
        _state = State::Hidden;
        CellDidDisappear();
      }
      break;
    case State::Disappearing:
      if (!any) {
        _state = State::Hidden;
        CellDidDisappear();
      }
      // A cell that scrolls back before leaving fully does not get CellDidAppear a second time.
      if (both) _state = State::Visible;
      break;
  }
}

}  // namespace Orvex::CollectionView
