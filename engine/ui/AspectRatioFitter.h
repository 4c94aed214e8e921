#pragma once
// Keeps its own rect at an aspect ratio (width / height):
//   WidthControlsHeight   height = width / ratio
//   HeightControlsWidth   width = height × ratio
//   FitInParent           the largest rect of that ratio inside the parent, centred on its pivot
//   EnvelopeParent        the smallest rect of that ratio covering the parent
// The two parent modes stretch the anchors over the parent and set the anchored position to zero.
// It updates at once when enabled, when a setting changes, when its parent changes and when its
// own rect changes size (a parent resize reaches it through the stretched anchors); a change
// requested inside a layout rebuild is applied in the next frame's Update instead.
// UpdateRect is virtual so subclasses can choose the mode and ratio first.
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

  AspectMode aspectMode() const noexcept { return aspectMode_; }
  void SetAspectMode(AspectMode mode);
  float aspectRatio() const noexcept { return aspectRatio_; }
  void SetAspectRatio(float ratio);

  // The sizes are set by UpdateRect; the layout passes leave them alone.
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  const DrivenRectTransformTracker& tracker() const noexcept { return tracker_; }

  virtual void UpdateRect();
  void SetDirty();

 protected:
  void OnEnable() override { UpdateRect(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { UpdateRect(); }
  void OnTransformParentChanged() override { UpdateRect(); }
  void Update() override;

  bool delayedSetDirty_ = false;

 private:
  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1;
  bool updating_ = false;
  DrivenRectTransformTracker tracker_;
};

}  // namespace Engine
