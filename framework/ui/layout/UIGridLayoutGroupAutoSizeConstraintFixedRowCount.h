#pragma once
// Fixed row count: the height is shared by the rows, the width follows the aspect ratio.
#include "framework/ui/layout/UIGridLayoutGroupConstraintAutoSizeConstraintBase.h"

namespace Orvex::UI {

class UIGridLayoutGroupAutoSizeConstraintFixedRowCount : public UIGridLayoutGroupConstraintAutoSizeConstraintBase {
 public:
  using UIGridLayoutGroupConstraintAutoSizeConstraintBase::UIGridLayoutGroupConstraintAutoSizeConstraintBase;
  Engine::Vector2 CalculateCellSize(float leadingMinSize, float aspectRatio) override;
  std::pair<int, int> CalculateRowsAndColumns(int childCount) override;
};

}  // namespace Orvex::UI
