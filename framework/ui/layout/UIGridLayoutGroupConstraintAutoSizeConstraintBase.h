#pragma once
// The cell-size rule of UIGridLayoutGroupAutoSize for one grid constraint: the cell size that fills
// the grid's available width or height, and the rows and columns a number of children takes.
// Sizes are never negative: a grid smaller than its spacing and padding gives empty cells.
#include <utility>

#include "engine/base/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Engine {
class RectTransform;
}

namespace Orvex::UI {

class UIGridLayoutGroupConstraintAutoSizeConstraintBase {
 public:
  explicit UIGridLayoutGroupConstraintAutoSizeConstraintBase(Engine::GridLayoutGroup& gridLayoutGroup)
      : _gridLayoutGroup(&gridLayoutGroup) {}
  virtual ~UIGridLayoutGroupConstraintAutoSizeConstraintBase() = default;

  virtual Engine::Vector2 CalculateCellSize(float leadingMinSize, float aspectRatio) = 0;
  // (rows, columns).
  virtual std::pair<int, int> CalculateRowsAndColumns(int childCount) = 0;

 protected:
  Engine::RectTransform& rectTransform() const;
  float GetSpacingForAxis() const;
  float GetAvailableWidth(int count = 1) const;
  float GetAvailableHeight(int count = 1) const;
  float GetAvailableSizeForAxis(int count = 1) const;

  Engine::GridLayoutGroup* _gridLayoutGroup;
};

}  // namespace Orvex::UI
