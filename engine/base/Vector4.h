#pragma once
// A four-component single-precision vector: paddings (left, bottom, right, top), texture
// coordinates rectangles (uMin, vMin, uMax, vMax), shader vectors, safe-area insets.
// Equality is approximate (squared length of the difference below 1e-10), as for Vector2.
#include "engine/base/Vector3.h"

namespace Engine {

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: widening as the engine does
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  static constexpr bool Exactly(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }

  bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

}  // namespace Engine
