#pragma once
// The constrained column: lays out in the vertical pass, nothing in the horizontal one.
#include "framework/ui/layout/UIConstrainedHorizontalOrVerticalLayoutGroup.h"

namespace Orvex::UI {

class UIConstrainedVerticalLayoutGroup : public UIConstrainedHorizontalOrVerticalLayoutGroup {
 public:
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override { LayOut(true); }
};

}  // namespace Orvex::UI
