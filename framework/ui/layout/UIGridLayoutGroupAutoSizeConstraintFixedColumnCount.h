#pragma once
// Fixed column count: the width is shared by the columns, the height follows the aspect ratio.
#include "framework/ui/layout/UIGridLayoutGroupConstraintAutoSizeConstraintBase.h"

namespace Orvex::UI {

class UIGridLayoutGroupAutoSizeConstraintFixedColumnCount : public UIGridLayoutGroupConstraintAutoSizeConstraintBase {
 public:
  using UIGridLayoutGroupConstraintAutoSizeConstraintBase::UIGridLayoutGroupConstraintAutoSizeConstraintBase;
  Engine::Vector2 CalculateCellSize(float leadingMinSize, float aspectRatio) override;
  std::pair<int, int> CalculateRowsAndColumns(int childCount) override;
};

}  // namespace Orvex::UI
