#pragma once

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

// A 4 x 4 matrix that multiplies column vectors, stored column by column as the shaders want it.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Mat4 Identity() { return {}; }
  static Mat4 FromColumns(Vec4 x, Vec4 y, Vec4 z, Vec4 w);
  // Scales, then rotates, then translates.
  static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
  static Mat4 Translate(Vec3 offset) { return TRS(offset, Quat(), Vec3::One()); }
  static Mat4 Rotate(Quat rotation) { return TRS(Vec3(), rotation, Vec3::One()); }
  static Mat4 Scale(Vec3 scale) { return TRS(Vec3(), Quat(), scale); }

  // Both projections look along +z, so the view matrix is simply the inverse of the camera's own.
  // Depth comes out from -1 at the near plane to 1 at the far one.
  static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
  static Mat4 Ortho(float left, float right, float bottom, float top, float nearPlane,
                    float farPlane);

  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr Vec4 column(int i) const {
    return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
  }
  constexpr Vec4 row(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }

  constexpr Vec3 position() const { return {m[12], m[13], m[14]}; }
  Quat rotation() const;
  // A mirrored matrix reports a negative x.
  Vec3 scale() const;

  // A matrix that has no inverse, such as one scaled to nothing, gives all zeros.
  Mat4 inverse() const;
  Mat4 transposed() const;

  // Leaves out the translation.
  constexpr Vec3 MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  // For matrices without perspective.
  constexpr Vec3 MultiplyPoint(Vec3 point) const { return MultiplyVector(point) + position(); }
  // Divides by w.
  Vec3 ProjectPoint(Vec3 point) const;
};

constexpr Vec4 operator*(const Mat4& a, Vec4 v) {
  return a.column(0) * v.x + a.column(1) * v.y + a.column(2) * v.z + a.column(3) * v.w;
}

// Applies `b` first, then `a`.
Mat4 operator*(const Mat4& a, const Mat4& b);

}  // namespace engine
