/*
 * A small value type whose operators and helpers return new vectors; only the compound assignments
 * and the mutable index change one in place. Length, distance, normalizing and equality all rest
 * on sqrMagnitude.
 */
#pragma once
// A two-component single-precision vector: positions, sizes, anchors and pivots of the UI.
// Equality is approximate, as the engine's scripts expect of vectors: two vectors are equal when
// the squared length of their difference is below 1e-10. Use `Exactly` where a bit-exact test matters.
#include <cmath>

namespace Engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 right() { return {1, 0}; }

  // Index 0 is x and any other value reads y; there is no range check.
  constexpr float operator[](int i) const { return i == 0 ? x : y; }
  constexpr float& operator[](int i) { return i == 0 ? x : y; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // A vector no longer than 1e-5 gives zero instead of being divided by a tiny length, so the
  // result has length one or zero.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : zero();
  }

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Holds t in 0..1 so the result stays between the ends: from 2 to 6 with t = 1.5 gives 6,
    // where LerpUnclamped gives 8.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  static constexpr bool Exactly(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

  // The limit is 1e-5 squared, which saves the square root. (0, 0) equals (0.000009, 0), as
  // 8.1e-11 is below it. This equality is not transitive, since small steps add up, so it does not
  // suit hash keys or sorted lookups. A vector with a NaN component equals nothing, itself
  // included.
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

}  // namespace Engine
