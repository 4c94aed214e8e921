#pragma once
// The constrained row: lays out in the horizontal pass, nothing in the vertical one.
#include "framework/ui/layout/UIConstrainedHorizontalOrVerticalLayoutGroup.h"

namespace Orvex::UI {

class UIConstrainedHorizontalLayoutGroup : public UIConstrainedHorizontalOrVerticalLayoutGroup {
 public:
  void SetLayoutHorizontal() override { LayOut(false); }
  void SetLayoutVertical() override {}
};

}  // namespace Orvex::UI
