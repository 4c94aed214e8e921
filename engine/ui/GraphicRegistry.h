#pragma once
// The graphics a canvas draws, in drawing order (depth first in sibling order: later siblings and
// children are drawn over earlier ones). Computed from the hierarchy at each call: graphics that are
// active and enabled and whose nearest canvas is `canvas` (a nested, enabled canvas draws its own;
// a disabled one hides its subtree). Empty for a disabled or hidden canvas.
#include <vector>

namespace Engine {

class Canvas;
class Graphic;

namespace GraphicRegistry {

std::vector<Graphic*> GetGraphicsForCanvas(const Canvas& canvas);

}  // namespace GraphicRegistry
}  // namespace Engine
