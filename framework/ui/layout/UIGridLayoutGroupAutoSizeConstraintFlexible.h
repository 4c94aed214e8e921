#pragma once
// Flexible: as many cells along the start axis as fit at `leadingMinSize` or more, stretched to
// fill it; the other extent follows the aspect ratio. CalculateRowsAndColumns uses the extent of
// the last CalculateCellSize.
#include "framework/ui/layout/UIGridLayoutGroupConstraintAutoSizeConstraintBase.h"

namespace Orvex::UI {

class UIGridLayoutGroupAutoSizeConstraintFlexible : public UIGridLayoutGroupConstraintAutoSizeConstraintBase {
 public:
  using UIGridLayoutGroupConstraintAutoSizeConstraintBase::UIGridLayoutGroupConstraintAutoSizeConstraintBase;
  Engine::Vector2 CalculateCellSize(float leadingMinSize, float aspectRatio) override;
  // ArgumentException for a start axis other than horizontal or vertical.
  std::pair<int, int> CalculateRowsAndColumns(int childCount) override;

 private:
  float _flexibleLeadingSize = 0;
};

}  // namespace Orvex::UI
