#pragma once
// A horizontal layout group that can lay its children out from the right edge, for right-to-left
// presentation. Sizes, padding, spacing and alignment work as in the toolkit's row; with
// _isRightToLeft the first child is rightmost and positions are measured from the right edge
// (children anchored at the top-right corner), with the right padding as the start padding. The
// toolkit's reverse-order option has no effect here.
//
//   auto& row = o->AddComponent<UIHorizontalLayoutGroup>();
//   row._isRightToLeft = true;  row.SetDirty();
//
// Main thread only; runs in the layout pass like any group.
#include "engine/base/Vector2.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Orvex::UI {

class UIHorizontalLayoutGroup : public Engine::HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr Engine::Vector2 TopLeft{0, 1};
  static constexpr Engine::Vector2 BottomLeft{0, 0};
  static constexpr Engine::Vector2 TopRight{1, 1};
  static constexpr Engine::Vector2 BottomRight{1, 0};

  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, _isRightToLeft); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

  bool _isRightToLeft = false;

 private:
  void SetChildrenAlongAxis(int axis, bool reverse);
  float GetStartOffset(int axis, bool reverse, float requiredSpaceWithoutPadding) const;
  void SetChildAlongAxisWithScale(Engine::RectTransform& child, int axis, bool reverse, float pos, const float* size,
                                  float scaleFactor);
};

}  // namespace Orvex::UI
