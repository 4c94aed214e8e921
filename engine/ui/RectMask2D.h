#pragma once
// A rectangular mask: clips the maskable graphics below it to its rect shrunk by `padding` (left,
// bottom, right, top, in canvas units; negative grows it), intersected with the masks above it.
// Nothing is drawn, so clipping is state on each graphic (MaskableGraphic: clip rect in the root
// canvas's space, softness, culled when it lies wholly outside), set in the clipping step of the
// Graphics pass while the mask is active. The step redoes its work only when something it reads
// may have changed since its last pass: the hierarchy (GameObject::HierarchyVersion: graphics
// added, removed, enabled, disabled, reordered), the geometry (RectTransform::geometryVersion:
// this rect, a mask above or a graphic moved) or the clip inputs (MaskableGraphic::
// clipInputsVersion: a padding, softness or maskable flag changed, or clip state written from
// outside); a still screen so costs three comparisons per mask. A graphic is clipped by its nearest mask; disabling the
// mask clears its graphics' clip state. As a raycast filter it stops pointers outside the padded
// rect from reaching what it contains.
//
// PerformClipping is virtual so a subclass can skip or adjust the pass (call the base to clip).
#include <cstdint>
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
  void SetPadding(Vector4 value);
  // Edge softness in canvas units (x, y), handed to the clipped graphics.
  Vector2 softness() const noexcept { return softness_; }
  void SetSoftness(Vector2 value);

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
  bool InputsUnchanged() const noexcept;

  Vector4 padding_;
  Vector2 softness_;
  // Held weakly: a clipped graphic may be destroyed between passes. The previous pass's list is
  // kept beside it so a pass reuses both buffers rather than allocating.
  std::vector<std::weak_ptr<MaskableGraphic>> targets_;
  std::vector<std::weak_ptr<MaskableGraphic>> previous_;
  // The versions the last pass saw; `clipped_` is false until a pass ran since enabling.
  bool clipped_ = false;
  std::uint64_t seenHierarchy_ = 0;
  std::uint64_t seenGeometry_ = 0;
  std::uint64_t seenClipInputs_ = 0;
};

}  // namespace Engine
