#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StampRecord.h"

namespace Engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>().get(); }

bool GraphicRaycaster::CandidatesCurrent(const std::vector<Graphic*>& graphics) const noexcept {
  return candidatesOf_ == &graphics && candidatesHierarchy_ == GameObject::HierarchyVersion() &&
         candidatesGeometry_ == RectTransform::geometryVersion() &&
         candidatesSettings_ == Graphic::raycastSettingsVersion();
}

bool GraphicRaycaster::RenewStamped(const std::vector<Graphic*>& graphics) {
  stamped_.clear();
  if (!internal::TransformsStampedSince(candidatesGeometry_, stamped_)) return false;
  const auto byTransform = [](const std::pair<const RectTransform*, std::size_t>& entry, const RectTransform* t) {
    return std::less<const RectTransform*>()(entry.first, t);
  };
  for (const RectTransform* t : stamped_) {
    // Only compared: a transform of this hierarchy is one of the candidates' own.
    for (auto it = std::lower_bound(candidatesByTransform_.begin(), candidatesByTransform_.end(), t, byTransform);
         it != candidatesByTransform_.end() && it->first == t; ++it) {
      const std::size_t i = it->second;
      const RectTransform* own = graphics[i]->rectTransform();
      candidates_[i] = graphics[i]->raycastBounds();
      candidateStamps_[i] = own ? own->geometryStamp() : 0;
    }
  }
  return true;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  Canvas* own = canvas();
  if (!own || !own->IsActiveAndEnabled()) return;
  // The registry lists graphics in drawing order: the position is the depth.
  // Held for the loop: a hit test that changes the hierarchy leaves this list as it was.
  const auto list = GraphicRegistry::GraphicsInDrawingOrder(*own);
  const std::vector<Graphic*>& graphics = *list;
  const int sortingOrder = own->sortingOrder();
  const int sortingLayer = own->sortingLayerID();
  const Vector2 point = eventData.position;
  if (!CandidatesCurrent(graphics)) {
    // Same graphics, order and settings: only moved transforms can have changed a graphic's bounds.
    const bool onlyGeometry = candidatesOf_ == &graphics && candidatesHierarchy_ == GameObject::HierarchyVersion() &&
                              candidatesSettings_ == Graphic::raycastSettingsVersion() && candidates_.size() == graphics.size() &&
                              candidateStamps_.size() == graphics.size();
    if (!onlyGeometry || !RenewStamped(graphics)) {
      candidates_.resize(graphics.size());
      candidateStamps_.resize(graphics.size());
      if (!onlyGeometry) candidatesByTransform_.clear();
      for (std::size_t i = 0; i < graphics.size(); ++i) {
        const RectTransform* t = graphics[i]->rectTransform();
        if (!onlyGeometry && t) candidatesByTransform_.emplace_back(t, i);
        const std::uint64_t stamp = t ? t->geometryStamp() : 0;
        if (onlyGeometry && candidateStamps_[i] == stamp) continue;
        candidates_[i] = graphics[i]->raycastBounds();
        candidateStamps_[i] = stamp;
      }
      if (!onlyGeometry)
        std::sort(candidatesByTransform_.begin(), candidatesByTransform_.end(),
                  [](const auto& a, const auto& b) { return std::less<const RectTransform*>()(a.first, b.first); });
    }
    candidatesOf_ = &graphics;
    candidatesList_ = list;
    candidatesHierarchy_ = GameObject::HierarchyVersion();
    candidatesGeometry_ = RectTransform::geometryVersion();
    candidatesSettings_ = Graphic::raycastSettingsVersion();
  }
  int index = 0;
  // The bounds stand for Raycast's first test while nothing has changed; a hit test that moves,
  // reorders or reconfigures anything leaves the rest of the walk to the graphics themselves.
  bool boundsHold = true;
  for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
    if (boundsHold && !candidates_[depth].MayContain(point)) continue;
    Graphic* graphic = graphics[depth];
    const bool hit = graphic->raycastTarget() && graphic->Raycast(point);
    boundsHold = boundsHold && CandidatesCurrent(graphics);
    if (!hit) continue;
    RaycastResult result;
    result.gameObject = graphic->GameObjectPtr();
    result.module = this;
    result.index = index++;
    result.depth = static_cast<int>(depth);
    result.sortingLayer = sortingLayer;
    result.sortingOrder = sortingOrder;
    result.screenPosition = point;
    resultAppendList.push_back(std::move(result));
  }
}

}  // namespace Engine
