#pragma once
// A 4×4 single-precision matrix for affine transforms of points (column vectors: p' = M p).
// m[row][column]. TRS builds translation × rotation × scale.
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"

namespace Engine {

struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static constexpr Matrix4x4 identity() { return {}; }

  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3{1, 0, 0}, cy = r * Vector3{0, 1, 0}, cz = r * Vector3{0, 0, 1};
    for (int i = 0; i < 3; ++i) {
      out.m[i][0] = cx[i] * s.x;
      out.m[i][1] = cy[i] * s.y;
      out.m[i][2] = cz[i] * s.z;
      out.m[i][3] = t[i];
    }
    return out;
  }
  static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::identity(), Vector3::one()); }

  constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
        out.m[i][j] = sum;
      }
    return out;
  }

  // Affine point transform (the last row is taken as 0 0 0 1).
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  constexpr Vector3 MultiplyPoint(Vector3 p) const {
    Vector3 v = MultiplyPoint3x4(p);
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return w == 1 || w == 0 ? v : v / w;
  }
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  constexpr Vector3 GetColumn3(int c) const { return {m[0][c], m[1][c], m[2][c]}; }

  // The inverse of an affine matrix. A singular one (a zero scale) gives a zero linear part instead
  // of infinities: a collapsed transform maps every point back to one.
  Matrix4x4 InverseAffine() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
                h = m[2][1], i = m[2][2];
    double det = double(a) * (e * i - f * h) - double(b) * (d * i - f * g) + double(c) * (d * h - e * g);
    Matrix4x4 out;
    if (det == 0) {
      for (auto& row : out.m)
        for (float& v : row) v = 0;
      out.m[3][3] = 1;
      return out;
    }
    double inv = 1.0 / det;
    out.m[0][0] = float((e * i - f * h) * inv);
    out.m[0][1] = float((c * h - b * i) * inv);
    out.m[0][2] = float((b * f - c * e) * inv);
    out.m[1][0] = float((f * g - d * i) * inv);
    out.m[1][1] = float((a * i - c * g) * inv);
    out.m[1][2] = float((c * d - a * f) * inv);
    out.m[2][0] = float((d * h - e * g) * inv);
    out.m[2][1] = float((b * g - a * h) * inv);
    out.m[2][2] = float((a * e - b * d) * inv);
    for (int r = 0; r < 3; ++r)
      out.m[r][3] = -(out.m[r][0] * m[0][3] + out.m[r][1] * m[1][3] + out.m[r][2] * m[2][3]);
    return out;
  }
};

}  // namespace Engine
