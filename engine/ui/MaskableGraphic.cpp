#include "engine/ui/MaskableGraphic.h"

namespace Engine {

void MaskableGraphic::SetClipRect(Rect rect, bool valid) {
  clipRect_ = rect;
  hasClip_ = valid;
}

bool MaskableGraphic::Raycast(Vector2 screenPoint) const { return !culled_ && Graphic::Raycast(screenPoint); }

}  // namespace Engine
