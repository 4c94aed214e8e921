#pragma once
// Lays its children out in a grid of equal cells (cellSize, spacing), filling rows first
// (startAxis Horizontal) or columns first, from the startCorner. The constraint fixes the number of
// columns or rows (constraintCount); Flexible fits as many cells per row as the width allows.
//
// Layout sizes: width min/preferred from the column count (Flexible: 1 column / ceil(√n) columns),
// height from the row count the width gives. The horizontal pass sets every child's anchors and
// size (the cell size); the vertical pass places them on both axes, the grid as a whole aligned by
// childAlignment inside the padded rect.
#include "engine/base/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const noexcept { return startCorner_; }
  void SetStartCorner(Corner value) { SetProperty(startCorner_, value); }
  Axis startAxis() const noexcept { return startAxis_; }
  void SetStartAxis(Axis value) { SetProperty(startAxis_, value); }
  Vector2 cellSize() const noexcept { return cellSize_; }
  void SetCellSize(Vector2 value);
  Vector2 spacing() const noexcept { return spacing_; }
  void SetSpacing(Vector2 value);
  Constraint constraint() const noexcept { return constraint_; }
  void SetConstraint(Constraint value) { SetProperty(constraint_, value); }
  int constraintCount() const noexcept { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int value);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine
