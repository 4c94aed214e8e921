#pragma once
// Sizes its own rect to the layout size of its content: per axis unconstrained (left alone), the
// minimum or the preferred size that the object's layout elements (a layout group's totals, a
// text's or an image's own size) answer, keeping the current anchors. It runs as a self controller
// in the layout rebuild, after the sizes below it were calculated and before its own group places
// the children, so a parent grows to fit its children within one rebuild.
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit() const noexcept { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const noexcept { return verticalFit_; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void SetDirty();
  const DrivenRectTransformTracker& tracker() const noexcept { return tracker_; }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  void FitAlongAxis(int axis);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  DrivenRectTransformTracker tracker_;
};

}  // namespace Engine
