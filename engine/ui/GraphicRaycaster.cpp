#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"

namespace Engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>().get(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  Canvas* own = canvas();
  if (!own || !own->IsActiveAndEnabled()) return;
  // The registry lists graphics in drawing order: the position is the depth.
  // Held for the loop: a hit test that changes the hierarchy leaves this list as it was.
  const auto list = GraphicRegistry::GraphicsInDrawingOrder(*own);
  const std::vector<Graphic*>& graphics = *list;
  const int sortingOrder = own->sortingOrder();
  const int sortingLayer = own->sortingLayerID();
  int index = 0;
  for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
    Graphic* graphic = graphics[depth];
    if (!graphic->raycastTarget() || !graphic->Raycast(eventData.position)) continue;
    RaycastResult hit;
    hit.gameObject = graphic->GameObjectPtr();
    hit.module = this;
    hit.index = index++;
    hit.depth = static_cast<int>(depth);
    hit.sortingLayer = sortingLayer;
    hit.sortingOrder = sortingOrder;
    hit.screenPosition = eventData.position;
    resultAppendList.push_back(std::move(hit));
  }
}

}  // namespace Engine
