/*
 * Turns the children count, cell size, spacing and padding into a column and row count, reports
 * the grid's size from that, then places the cells. The horizontal input is computed from the
 * count alone, while in Flexible mode the vertical input reads the rect's current width, so the
 * width has to be settled first. SetCellsAlongAxis recomputes the counts from the final rect
 * instead of keeping them from the input passes. The setters here mark the layout dirty only when
 * a value really changes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Clamp that tolerates max < min by answering max, as the grid's counts need for an empty grid.
int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// The small subtraction keeps a float quotient just above a whole number from adding a row: 6 over
// 3 gives ceil(1.999) = 2, and 7 over 3 gives 3.
int CeilDiv(int count, int per) { return static_cast<int>(std::ceil(count / static_cast<float>(per) - 0.001f)); }
// How many cells of `cell` + `gap` fit in `available` less `pad` (at least 1; "unlimited" for cells
// that take no room), kept within int so odd sizes cannot overflow the conversion.
int CellsThatFit(float available, int pad, float cell, float gap) {
  if (cell + gap <= 0) return INT_MAX;
  // n cells need only n - 1 gaps, so one gap is added to the room before dividing: 320 wide, no
  // padding, cells of 100 and gaps of 10 give 330.001 / 110, so 3 cells. The 0.001 keeps an exact
  // fit from rounding down.
  double n = std::floor((static_cast<double>(available) - pad + gap + 0.001) / (static_cast<double>(cell) + gap));
  // Written as a negation so that NaN also ends up as 1; callers divide by this result.
  if (!(n >= 1)) return 1;
  return n >= INT_MAX ? INT_MAX : static_cast<int>(n);
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 value) {
  if (Vector2::Exactly(value, cellSize_)) return;
  cellSize_ = value;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
  if (Vector2::Exactly(value, spacing_)) return;
  spacing_ = value;
  SetDirty();
}

// The floor of 1 keeps the divisions and remainders by constraintCount_ from hitting zero.
void GridLayoutGroup::SetConstraintCount(int value) { SetProperty(constraintCount_, std::max(1, value)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = constraintCount_;
      break;
    case Constraint::FixedRowCount:
      minColumns = preferredColumns = CeilDiv(count, constraintCount_);
      break;
    case Constraint::Flexible:
      minColumns = 1;
      // Aims at a roughly square grid: 5 children give ceil(2.24) = 3 preferred columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
      break;
  }
  float h = static_cast<float>(padding().horizontal());
  // Each column brings one spacing, and the last one is taken back: 3 columns of 100 with spacing
  // 10 give 3 * 110 - 10 = 320 plus padding.
  SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        h + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren().size());
  int minRows = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      minRows = CeilDiv(count, constraintCount_);
      break;
    case Constraint::FixedRowCount:
      minRows = constraintCount_;
      break;
    case Constraint::Flexible: {
      RectTransform* t = rectTransform();
      float width = t ? t->rect().width : 0;
      // Uses the width the rect has now; a stale width would give the wrong row count. With 3 per
      // row, 7 children need 3 rows.
      int perRow = CellsThatFit(width, padding().horizontal(), cellSize_.x, spacing_.x);
      minRows = static_cast<int>(std::ceil(count / static_cast<double>(perRow)));
      break;
    }
  }
  float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  // Sizes in the horizontal pass; positions on both axes in the vertical one, since placing
  // x there changes no size that horizontal layout depends on.
  if (axis == 0) {
    for (RectTransform* child : children) {
      tracker_.Add(this, child,
                   DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                       DrivenTransformProperties::SizeDelta);
      // Both anchors on the parent's top-left corner make sizeDelta the child's actual size,
      // whatever the parent measures.
      child->SetAnchorMin({0, 1});
      child->SetAnchorMax({0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  RectTransform* own = rectTransform();
  if (!own) return;
  Vector2 size = own->rect().size();
  int count = static_cast<int>(children.size());
  int cellsX = 1, cellsY = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      cellsX = constraintCount_;
      // Whole-number rounding up: 7 children in 3 columns give 2 + 1 = 3 rows. When they all fit
      // in one line, the initial 1 stands.
      if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
      break;
    case Constraint::FixedRowCount:
      cellsY = constraintCount_;
      if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
      break;
    case Constraint::Flexible:
      cellsX = CellsThatFit(size.x, padding().horizontal(), cellSize_.x, spacing_.x);
      cellsY = CellsThatFit(size.y, padding().vertical(), cellSize_.y, spacing_.y);
      break;
  }
  // Relies on the numeric values of Corner: the low bit means right, the next one lower. LowerLeft
  // = 2 gives cornerX 0 and cornerY 1.
  int cornerX = static_cast<int>(startCorner_) % 2;
  int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Narrows the grid to the cells in use, so that alignment works on the occupied block: room
    // for 5 columns but only 3 children gives 3. This also tames the INT_MAX that CellsThatFit may
    // return.
    actualX = ClampInt(cellsX, 1, count);
    actualY = ClampInt(cellsY, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMainAxis))));
  } else {
    perMainAxis = cellsY;
    actualY = ClampInt(cellsY, 1, count);
    actualX = ClampInt(cellsX, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMainAxis))));
  }
  Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors the index inside the used columns: with 3 of them, column 0 becomes 2, so filling
    // starts at the right edge of the block.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace Engine
