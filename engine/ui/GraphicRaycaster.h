#pragma once
// The pointer raycaster of one canvas (put it on the canvas's object). It hits the canvas's own
// graphics (not those of nested canvases, which need their own raycaster) whose Raycast accepts the
// point: raycast targets only, inside the rect and its padding, not culled by a mask, and not
// under a canvas group that lets raycasts through (Graphic.h). Hits carry the canvas's sorting
// layer and order and the graphic's drawing depth, so EventSystem::RaycastAll ranks a graphic
// drawn over another in front of it. Disabling the component takes the canvas out of pointer
// input (a collection view does this during its animated updates).
//
// The candidates of a cast sit in one array in drawing order, each graphic beside its screen
// bounds (Graphic::raycastBounds), kept while the drawing order, the geometry and the graphics'
// raycast settings stay: a cast over a still screen reads that array alone and asks only the
// graphics whose bounds may hold the point. When only geometry changed, only the graphics whose
// transform's stamp moved get new bounds (a dragged card leaves the others' bounds as they are):
// those of the transforms stamped since (internal::TransformsStampedSince) when the record still
// holds them all, else those whose stamp differs from the one their bounds were made at.
// Hits come in drawing order, as before.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  // The canvas on this object (null when there is none).
  Canvas* canvas() const;

 private:
  // Whether the candidates were made for `graphics` at the current versions.
  bool CandidatesCurrent(const std::vector<Graphic*>& graphics) const noexcept;
  // Renews the bounds of the graphics whose transforms were stamped since the candidates were
  // made; false when the stamps since are no longer all known.
  bool RenewStamped(const std::vector<Graphic*>& graphics);

  std::vector<Graphic::RaycastBounds> candidates_;  // in drawing order
  std::vector<std::uint64_t> candidateStamps_;      // each graphic's transform stamp for its bounds
  // (transform, candidate index) sorted by transform, made with the candidates' hierarchy.
  std::vector<std::pair<const RectTransform*, std::size_t>> candidatesByTransform_;
  std::vector<const RectTransform*> stamped_;  // reused by RenewStamped
  const std::vector<Graphic*>* candidatesOf_ = nullptr;
  std::shared_ptr<const std::vector<Graphic*>> candidatesList_;  // keeps candidatesOf_ alive
  std::uint64_t candidatesHierarchy_ = 0, candidatesGeometry_ = 0, candidatesSettings_ = 0;
};

}  // namespace Engine
