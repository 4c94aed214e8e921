#pragma once
// A row or column that sizes every child as if exactly `maxItemCount` children shared the space,
// so a row of two has the same item size as a full row of four; the children are then placed by
// the standard row (column) placement. The layout input is the standard horizontal group's on both
// axes. A count below 1 is taken as 1, and sizes never go below 0.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Orvex::UI {

class UIConstrainedHorizontalOrVerticalLayoutGroup : public Engine::HorizontalOrVerticalLayoutGroup {
 public:
  int maxItemCount() const noexcept { return _maxItemCount; }
  void SetMaxItemCount(int value) { SetProperty(_maxItemCount, value); }
  // Child control and forced expansion off on both axes.
  virtual void SetDefault();

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;

 protected:
  // Sizes every child along `isVertical`'s axis and across it, then places them on both axes.
  void LayOut(bool isVertical);

  int _maxItemCount = 4;
};

}  // namespace Orvex::UI
