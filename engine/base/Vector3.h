/*
 * The three-component counterpart of Vector2, built the same way: operators return new values, and
 * length, distance, normalizing and equality rest on sqrMagnitude. A Vector2 converts to it
 * implicitly with z = 0, while the way back has to be spelled out because it drops z.
 */
#pragma once
// A three-component single-precision vector: world positions, world corners, scales, Euler angles.
// Equality is approximate (squared length of the difference below 1e-10), as for Vector2.
#include <cmath>

#include "engine/base/Vector2.h"

namespace Engine {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  // z may be left out, so {x, y} makes a point in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Being implicit, it lets a Vector2 be passed wherever a Vector3 is taken, also as the right
  // operand of +, - and ==.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: widening as the engine does
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector2 xy() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }

  // Any index other than 0 or 1 reads z; there is no range check.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // As in Vector2, a length of 1e-5 or less gives zero, so callers can pass a zero vector without
  // getting NaN.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
  }

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping the two flips the sign.
  // Parallel vectors give zero.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    // t is clamped, so t below 0 gives a and t above 1 gives b, up to rounding.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Taken per component; for a set of corners, Min and Max applied in turn yield the two opposite
  // corners of their bounding box.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // Compares without tolerance, though 0 and -0 still count as equal and NaN equals nothing.
  static constexpr bool Exactly(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

  // A difference of 0.00001 in z alone is about the limit; a smaller one counts as equal.
  // Comparing with a Vector2 treats its z as 0.
  bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

}  // namespace Engine
