#pragma once
// The geometry a graphic produced at its last rebuild: vertices and triangle indices (three per
// triangle, clockwise as seen on screen). What tests inspect in place of rendered pixels.
#include <cstdint>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace Engine {

struct Mesh {
  std::vector<UIVertex> vertices;
  std::vector<std::int32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace Engine
