#pragma once
// The graphics a canvas draws, in drawing order (depth first in sibling order: later siblings and
// children are drawn over earlier ones). Computed from the hierarchy: graphics that are active and
// enabled and whose nearest canvas is `canvas` (a nested, enabled canvas draws its own; a disabled
// one hides its subtree). Empty for a disabled or hidden canvas. The canvas keeps the list it
// computed until the hierarchy changes (GameObject::HierarchyVersion: objects moved, reordered,
// activated or destroyed, components added, enabled, disabled or destroyed).
#include <memory>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;

namespace GraphicRegistry {

std::vector<Graphic*> GetGraphicsForCanvas(const Canvas& canvas);
// The same list without a copy; it stays valid (and unchanged) for as long as it is held.
std::shared_ptr<const std::vector<Graphic*>> GraphicsInDrawingOrder(const Canvas& canvas);

}  // namespace GraphicRegistry
}  // namespace Engine
