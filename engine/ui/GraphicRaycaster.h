#pragma once
// The pointer raycaster of one canvas (put it on the canvas's object). It hits the canvas's own
// graphics (not those of nested canvases, which need their own raycaster) whose Raycast accepts the
// point: raycast targets only, inside the rect and its padding, not culled by a mask, and not
// under a canvas group that lets raycasts through (Graphic.h). Hits carry the canvas's sorting
// layer and order and the graphic's drawing depth, so EventSystem::RaycastAll ranks a graphic
// drawn over another in front of it. Disabling the component takes the canvas out of pointer
// input (a collection view does this during its animated updates).
#include "engine/ui/BaseRaycaster.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  // The canvas on this object (null when there is none).
  Canvas* canvas() const;
};

}  // namespace Engine
