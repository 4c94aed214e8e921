#pragma once
// A rotation as a unit quaternion. Euler angles are in degrees and applied z first, then x, then y
// (about the fixed axes), as the engine's transforms define them; UI rotations are mostly about z.
#include <cmath>

#include "engine/base/Vector3.h"

namespace Engine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = axis.normalized();
    double half = degrees * (M_PI / 360.0);
    float s = static_cast<float>(std::sin(half));
    return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half))};
  }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  // Degrees in 0..360, the inverse of Euler (z, then x, then y).
  Vector3 eulerAngles() const {
    // Rotation matrix entries needed for the z-x-y decomposition.
    double xx = x * x, yy = y * y, zz = z * z;
    double m12 = 2.0 * (y * z - w * x);  // row 1, column 2
    double sinX = -m12;
    sinX = sinX > 1 ? 1 : (sinX < -1 ? -1 : sinX);
    double ex = std::asin(sinX);
    double ey, ez;
    if (std::fabs(sinX) < 0.9999999) {
      double m02 = 2.0 * (x * z + w * y), m22 = 1.0 - 2.0 * (xx + yy);
      double m10 = 2.0 * (x * y + w * z), m11 = 1.0 - 2.0 * (xx + zz);
      ey = std::atan2(m02, m22);
      ez = std::atan2(m10, m11);
    } else {
      double m20 = 2.0 * (x * z - w * y), m00 = 1.0 - 2.0 * (yy + zz);
      ey = std::atan2(-m20, m00);
      ez = 0;
    }
    auto deg = [](double r) {
      double d = r * (180.0 / M_PI);
      d = std::fmod(d, 360.0);
      if (d < 0) d += 360.0;
      if (d >= 359.99995) d = 0;  // float noise just below a full turn reads as 0
      return static_cast<float>(d);
    };
    return {deg(ex), deg(ey), deg(ez)};
  }

  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
  }
  // Equal when they describe the same rotation (to within float noise).
  bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
};

}  // namespace Engine
