#pragma once
// A rectangular mask: clips the maskable graphics below it to its rect shrunk by `padding` (left,
// bottom, right, top, in canvas units; negative grows it), intersected with the masks above it.
// Nothing is drawn, so clipping is state on each graphic (MaskableGraphic: clip rect in the root
// canvas's space, softness, culled when it lies wholly outside), set in the clipping step of every
// Graphics pass while the mask is active. A graphic is clipped by its nearest mask; disabling the
// mask clears its graphics' clip state. As a raycast filter it stops pointers outside the padded
// rect from reaching what it contains.
//
// PerformClipping is virtual so a subclass can skip or adjust the pass (call the base to clip).
#include <memory>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector4.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class MaskableGraphic;

class RectMask2D : public UIBehaviour, public IClipper, public ICanvasRaycastFilter {
 public:
  Vector4 padding() const noexcept { return padding_; }
  void SetPadding(Vector4 value) { padding_ = value; }
  // Edge softness in canvas units (x, y), handed to the clipped graphics.
  Vector2 softness() const noexcept { return softness_; }
  void SetSoftness(Vector2 value) { softness_ = {std::max(0.0f, value.x), std::max(0.0f, value.y)}; }

  // The padded rect in the root canvas's space (not intersected with other masks).
  Rect canvasRect() const;
  // The graphics this mask clipped in its last pass (those still alive).
  std::vector<MaskableGraphic*> clipTargets() const;

  void PerformClipping() override;
  bool IsRaycastLocationValid(Vector2 screenPoint) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClearTargets();

  Vector4 padding_;
  Vector2 softness_;
  // Held weakly: a clipped graphic may be destroyed between passes.
  std::vector<std::weak_ptr<MaskableGraphic>> targets_;
};

}  // namespace Engine
