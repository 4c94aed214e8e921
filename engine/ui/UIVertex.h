#pragma once
// One vertex of a UI mesh: position in the graphic's local space, 8-bit colour, four texture
// coordinate sets.
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"

namespace Engine {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector4 uv3;

  static UIVertex simpleVert() { return {}; }
};

}  // namespace Engine
