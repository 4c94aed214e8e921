#pragma once
// An axis-aligned box given by its centre and half-size (extents), as text bounds are reported.
#include "engine/base/Vector3.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
  static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

}  // namespace Engine
