/*
 * Builds, takes apart and inverts 4 x 4 matrices, column by column. The first three columns are
 * where the x, y and z axes go, and the fourth is the position. TRS makes the matrices for placing
 * things and Ortho as well, while Perspective fills in its own columns and needs ProjectPoint for
 * its division by w.
 */
#include "engine/math/mat4.h"

namespace engine {

Mat4 Mat4::FromColumns(Vec4 x, Vec4 y, Vec4 z, Vec4 w) {
  return {{x.x, x.y, x.z, x.w, y.x, y.y, y.z, y.w, z.x, z.y, z.z, z.w, w.x, w.y, w.z, w.w}};
}

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
  const auto [x, y, z, w] = rotation;
  // These are the axes turned by the quaternion, which must have length 1 or the matrix scales as
  // well.
  const Vec3 right(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w));
  const Vec3 up(2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w));
  const Vec3 forward(2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y));
  return FromColumns({right * scale.x, 0}, {up * scale.y, 0}, {forward * scale.z, 0},
                     {position, 1});
}

Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  const float zoom = 1.0f / std::tan(verticalFovDegrees * math::kDegToRad * 0.5f);
  const float depth = farPlane - nearPlane;
  // The 1 in the third column copies z into w, so the later division shrinks what is far away.
  // With planes at 1 and 3 depth is (2z - 3) / z, which is -1 at z = 1 and 1 at z = 3.
  return FromColumns({zoom / aspect, 0, 0, 0}, {0, zoom, 0, 0},
                     {0, 0, (farPlane + nearPlane) / depth, 1},
                     {0, 0, -2.0f * farPlane * nearPlane / depth, 0});
}

Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                 float farPlane) {
  const Vec3 low(left, bottom, nearPlane);
  const Vec3 high(right, top, farPlane);
  // TRS scales before it moves, so the offset is in output units. From 0 to 800 the scale is
  // 0.0025 and the offset -1, which takes 800 to 1.
  return TRS(-(high + low) / (high - low), Quat(), Vec3(2.0f) / (high - low));
}

Quat Mat4::rotation() const { return Quat::LookRotation(column(2).xyz(), column(1).xyz()); }

Vec3 Mat4::scale() const {
  const Vec3 x = column(0).xyz();
  const Vec3 y = column(1).xyz();
  const Vec3 z = column(2).xyz();
  // Lengths cannot show a mirroring, so the sign of the determinant goes to x. A matrix mirrored
  // in y thus reads as mirrored in x, and rotation() supplies the half turn about z that makes up
  // for it.
  return {x.length() * math::Sign(Dot(x, Cross(y, z))), y.length(), z.length()};
}

Mat4 Mat4::inverse() const {
  // The cofactors, grouped into cross products of the columns' upper parts.
  const Vec3 a = column(0).xyz();
  const Vec3 b = column(1).xyz();
  const Vec3 c = column(2).xyz();
  const Vec3 d = column(3).xyz();
  const Vec4 bottom = row(3);
  const Vec3 s = Cross(a, b);
  const Vec3 t = Cross(c, d);
  const Vec3 u = a * bottom.y - b * bottom.x;
  const Vec3 v = c * bottom.w - d * bottom.z;

  const float factor = 1.0f / (Dot(s, v) + Dot(t, u));
  // The divisor above is the determinant. Zero, or a value too small to invert, ends here instead
  // of spreading infinities.
  if (!std::isfinite(factor)) return FromColumns({}, {}, {}, {});
  // These four vectors are the rows of the inverse, hence the transposing at the end.
  return FromColumns(Vec4(Cross(b, v) + t * bottom.y, -Dot(b, t)) * factor,
                     Vec4(Cross(v, a) - t * bottom.x, Dot(a, t)) * factor,
                     Vec4(Cross(d, u) + s * bottom.w, -Dot(d, s)) * factor,
                     Vec4(Cross(u, c) - s * bottom.z, Dot(c, s)) * factor)
      .transposed();
}

Mat4 Mat4::transposed() const { return FromColumns(row(0), row(1), row(2), row(3)); }

Vec3 Mat4::ProjectPoint(Vec3 point) const {
  const Vec4 projected = *this * Vec4(point, 1);
  // A w of 0 has no projection and gives zero. Under Perspective, points behind the camera have a
  // negative w and come out mirrored.
  return projected.w == 0.0f ? Vec3::Zero() : projected.xyz() / projected.w;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  return Mat4::FromColumns(a * b.column(0), a * b.column(1), a * b.column(2), a * b.column(3));
}

}  // namespace engine
