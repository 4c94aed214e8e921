#pragma once
// An axis-aligned rectangle (x, y = its minimum corner; width, height may be negative while being
// computed). Equality is exact.
#include "engine/base/Vector2.h"

namespace Engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return width < 0 ? x + width : x; }
  constexpr float yMin() const { return height < 0 ? y + height : y; }
  constexpr float xMax() const { return width < 0 ? x : x + width; }
  constexpr float yMax() const { return height < 0 ? y : y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

  // Bounds included on the minimum side, excluded on the maximum side, as the engine tests points.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace Engine
