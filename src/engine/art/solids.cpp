/*
 * Generates basic solids as Shapes. Loft, Lathe and Extrude lay down rings of points one after
 * another, so that a point's index is ring * sides + side, and join neighbouring rings; Lathe and
 * Extrude build along z and turn the result at the end. BevelledBox and Blob give each face its
 * own points and let AddOutward settle the winding, which needs the origin inside the solid.
 * Pointed ends and zero bevels produce collapsed faces, which AddTriangle drops.
 */
#include "engine/art/solids.h"

#include <algorithm>
#include <numeric>

namespace engine::art {
namespace {

// Joins two rings of points, each stored in a row. The diagonals of the two halves mirror each
// other.
void JoinRings(Shape& shape, int from, int to, int sides, Color color) {
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    // Both calls go round the quad in the same direction but start at different corners, and
    // AddQuad cuts from its first corner to its third.
    if (i < sides / 2) {
      shape.AddQuad(from + i, from + next, to + next, to + i, color);
    } else {
      shape.AddQuad(from + next, to + next, to + i, from + i, color);
    }
  }
}

// A cubic through `from` at t = 0 and `to` at t = 1, its slopes set by the outer neighbours. The
// values 0, 0, 1, 1 give 0.5 at t = 0.5.
template <class V>
V Spline(V before, V from, V to, V after, float t) {
  const V bend = before * 2 - from * 5 + to * 4 - after;
  const V twist = (from - to) * 3 + after - before;
  return from + ((to - before) + (bend + twist * t) * t) * (t / 2);
}

// Needs at least one section. The result has (sections - 1) * steps + 1 rings: 3 sections at 4
// steps give 9. At the ends the section itself stands in for the missing neighbour.
std::vector<Section> Refine(const std::vector<Section>& sections, int steps) {
  std::vector<Section> refined;
  const size_t last = sections.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    const Section& before = sections[i == 0 ? 0 : i - 1];
    const Section& from = sections[i];
    const Section& to = sections[i + 1];
    const Section& after = sections[std::min(i + 2, last)];
    refined.push_back(from);
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // The curve can swing past its ends: radii 1, 0, 0, 0 give -0.0625 halfway between the
      // middle two, hence the floor at zero. The new ring is bound to the first node of both
      // sections, so it bends between them.
      refined.push_back({Spline(before.center, from.center, to.center, after.center, t),
                         Max(Spline(before.radii, from.radii, to.radii, after.radii, t), Vec2()),
                         from.color, Binding{from.binding.first, to.binding.first}});
    }
  }
  refined.push_back(sections.back());
  return refined;
}

// Adds the unit directions of the two adjoining segments, so that their lengths carry no weight.
// The result is zero where the spine doubles straight back or all three centres coincide; Loft
// then keeps its previous direction.
Vec3 SpineDirection(const std::vector<Section>& sections, size_t i) {
  const Vec3 here = sections[i].center;
  const Vec3 in = (here - sections[i == 0 ? 0 : i - 1].center).normalized();
  const Vec3 out = (sections[std::min(i + 1, sections.size() - 1)].center - here).normalized();
  return (in + out).normalized();
}

// A corner of the unit cross-section. The ring starts half a side from the top, which is so flat.
Vec2 RingCorner(int index, const LoftStyle& style) {
  const float angle = math::kTwoPi * (static_cast<float>(index) + 0.5f) / style.sides;
  const Vec2 round(-std::sin(angle), std::cos(angle));
  // Dividing by the larger coordinate pushes a corner out to the square: with 4 sides, (-0.71,
  // 0.71) becomes (-1, 1).
  const Vec2 corner = Lerp(round, round / std::max(Abs(round).x, Abs(round).y), style.square);
  return {corner.x * (1 + style.keel * corner.y), corner.y};
}

Vec3 AroundAxis(Axis axis, Vec2 flat, float along) {
  if (axis == Axis::X) return {along, flat.y, flat.x};
  if (axis == Axis::Y) return {flat.x, along, flat.y};
  return {flat.x, flat.y, along};
}

// Lays a shape that was built along z along another axis.
void AlignTo(Shape& shape, Axis axis) {
  // For X and Y two axes trade places, which mirrors the shape; Transform notices and restores the
  // winding.
  shape.Transform(Mat4::FromColumns(Vec4(AroundAxis(axis, {1, 0}, 0), 0),
                                    Vec4(AroundAxis(axis, {0, 1}, 0), 0),
                                    Vec4(AroundAxis(axis, {0, 0}, 1), 0), Vec4(0, 0, 0, 1)));
}

float SignedArea(const std::vector<Vec2>& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
  }
  return area;
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left, std::array<int, 3> ear) {
  const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  // Corners that bend inwards fail. A straight one passes and is clipped; its triangle has no
  // area, so AddTriangle drops it.
  if (Cross(b - a, c - b) < 0) return false;
  return std::ranges::none_of(left, [&](int index) {
    const Vec2 p = outline[index];
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
  });
}

// Clips ears off an anticlockwise outline. One that crosses itself is filled as far as it goes.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const size_t count = left.size();
    const std::array ear = {left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    if (IsEar(outline, left, ear)) {
      triangles.push_back(ear);
      left.erase(left.begin() + static_cast<ptrdiff_t>(i));
      // Clipping can turn an earlier corner into an ear, so the search restarts. It ends with two
      // corners left or after a full pass without an ear. A square yields two triangles.
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  constexpr float kShortestMitre = 0.5f;  // Keeps sharp corners from shooting off.
  std::vector<Vec2> inset;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 in = (outline[i] - outline[(i + count - 1) % count]).normalized();
    const Vec2 out = (outline[(i + 1) % count] - outline[i]).normalized();
    const Vec2 along = (in + out).normalized();
    // This is the cosine of half the turn. At a right angle it is 0.71, so the corner moves 1.41
    // times the distance and both edges move by exactly the distance. The floor limits the shift
    // to twice the distance, for corners sharper than 60 degrees.
    const float mitre = std::max(Dot(along, in), kShortestMitre);
    // The shift goes to the left of the direction of travel, which is inwards only for an
    // anticlockwise outline.
    inset.push_back(outline[i] + Vec2(-along.y, along.x) * (distance / mitre));
  }
  return inset;
}

// For the faces of a convex solid around the origin, whose order of corners is then no concern.
void AddOutward(Shape& shape, std::vector<Vec3> corners, Color color) {
  // The corners must follow the face's edge, in either direction, and the face's plane must not
  // pass through the origin, or the sign would say nothing.
  if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
    std::ranges::reverse(corners);
  }
  const int first = static_cast<int>(shape.points.size());
  for (const Vec3 corner : corners) shape.AddPoint(corner);
  for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
    shape.AddTriangle(first, first + i - 1, first + i, color);
  }
}

using Triangle = std::array<Vec3, 3>;

std::vector<Triangle> Octahedron() {
  std::vector<Triangle> faces;
  for (int octant = 0; octant < 8; ++octant) {
    faces.push_back({Vec3(octant & 1 ? 1 : -1, 0, 0), Vec3(0, octant & 2 ? 1 : -1, 0),
                     Vec3(0, 0, octant & 4 ? 1 : -1)});
  }
  return faces;
}

std::vector<Triangle> Icosahedron() {
  const auto ring = [](int tenths) {
    // The wrap makes ring(10) the very same point as ring(0), so the seam closes exactly. Even
    // points lie above the equator and odd ones below: ten faces form the band and five close each
    // end.
    const float angle = math::kTwoPi * static_cast<float>(tenths % 10) / 10;
    return Vec3(2 * std::sin(angle), tenths % 2 == 0 ? 1 : -1, 2 * std::cos(angle)).normalized();
  };
  std::vector<Triangle> faces;
  for (int i = 0; i < 10; ++i) {
    faces.push_back({ring(i), ring(i + 1), ring(i + 2)});
    faces.push_back({ring(i), i % 2 == 0 ? Vec3::Up() : Vec3::Down(), ring(i + 2)});
  }
  return faces;
}

std::vector<Triangle> Subdivide(const std::vector<Triangle>& faces) {
  std::vector<Triangle> finer;
  for (const auto& [a, b, c] : faces) {
    // Pushing the midpoints out to the unit sphere is what makes the result rounder.
    const Vec3 ab = (a + b).normalized(), bc = (b + c).normalized(), ca = (c + a).normalized();
    finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
  }
  return finer;
}

std::vector<Triangle> UnitSphere(int detail) {
  if (detail <= 0) return Octahedron();
  // Detail 2 splits the 8 faces into 32, detail 3 the 20 into 80, and detail 4 the 80 into 320.
  return detail == 1 ? Icosahedron()
                     : Subdivide(UnitSphere(detail == kMaxBlobDetail ? 3 : detail - 2));
}

}  // namespace

Shape Loft(const std::vector<Section>& sections, const LoftStyle& style) {
  const std::vector<Section> rings = Refine(sections, style.steps);
  const int sides = style.sides;
  Shape shape;
  Vec3 direction = SpineDirection(rings, 0);
  constexpr float kAlongX = 0.9f;
  // A spine that runs nearly along x would leave almost nothing of Right once projected, so Back
  // is used instead.
  Vec3 across = std::abs(direction.x) < kAlongX ? Vec3::Right() : Vec3::Back();
  for (size_t i = 0; i < rings.size(); ++i) {
    if (const Vec3 ahead = SpineDirection(rings, i); ahead != Vec3()) direction = ahead;
    // Carrying `across` over from the previous ring, rather than starting anew, keeps the skin
    // from twisting along a bent spine.
    across = ProjectOnPlane(across, direction).normalized();
    const Vec3 up = Cross(direction, across);
    for (int side = 0; side < sides; ++side) {
      const Vec2 offset = RingCorner(side, style) * rings[i].radii;
      shape.AddPoint(rings[i].center + across * offset.x + up * offset.y, rings[i].binding);
    }
  }
  const int last = static_cast<int>(rings.size()) - 1;
  for (int i = 0; i < last; ++i) {
    const Color color = style.bands && i % 2 == 1 ? *style.bands : rings[i].color;
    JoinRings(shape, i * sides, (i + 1) * sides, sides, color);
  }
  for (int side = 2; side < sides; ++side) {
    // The first cap faces back along the spine, so its corners run the other way round from those
    // of the last.
    shape.AddTriangle(0, side, side - 1, rings.front().color);
    const int end = last * sides;
    shape.AddTriangle(end, end + side - 1, end + side, rings.back().color);
  }
  return shape;
}

Shape Lathe(const std::vector<ProfilePoint>& profile, int sides, Axis axis) {
  Shape shape;
  for (const ProfilePoint& point : profile) {
    for (int side = 0; side < sides; ++side) {
      // Radius 0 still gets a full ring of coinciding points, which keeps the indexes regular.
      // Each quad there shrinks to one triangle.
      shape.AddPoint(Vec3(RingCorner(side, {.sides = sides}) * point.radius, point.height));
    }
  }
  for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
    JoinRings(shape, i * sides, (i + 1) * sides, sides, profile[i].color);
  }
  AlignTo(shape, axis);
  return shape;
}

Shape Extrude(std::vector<Vec2> outline, float width, float bevel, Axis axis, Color color) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  // A width of 1 and a bevel of 0.1 put the rings at -0.5, -0.4, 0.4 and 0.5. Without the limit
  // the two middle rings would pass each other.
  bevel = std::min(bevel, width / 2);
  const std::vector<Vec2> cap = Inset(outline, bevel);
  const int count = static_cast<int>(outline.size());
  Shape shape;
  for (const Vec2 point : cap) shape.AddPoint({point, -width / 2});
  for (const Vec2 point : outline) shape.AddPoint({point, bevel - width / 2});
  for (const Vec2 point : outline) shape.AddPoint({point, width / 2 - bevel});
  for (const Vec2 point : cap) shape.AddPoint({point, width / 2});
  for (int ring = 0; ring < 3; ++ring) {
    JoinRings(shape, ring * count, (ring + 1) * count, count, color);
  }
  // The indexes come from the outline but serve the caps, which works because Inset keeps the
  // number and order of points.
  for (const auto& [a, b, c] : Triangulate(outline)) {
    shape.AddTriangle(a, c, b, color);
    shape.AddTriangle(3 * count + a, 3 * count + b, 3 * count + c, color);
  }
  AlignTo(shape, axis);
  return shape;
}

Shape BevelledBox(Vec3 size, float bevel, Vec2 taper, Color color) {
  const Vec3 half = Abs(size) / 2;
  bevel = std::min({bevel, half.x, half.y, half.z});
  // Each corner of the box splits into three points, one on each of the faces that meet there.
  const auto point = [&](int corner, int face) {
    Vec3 position;
    for (int axis = 0; axis < 3; ++axis) {
      // Bit `axis` of the corner picks the side. For a size of 2 and a bevel of 0.25, corner 7 on
      // face 0 is (1, 0.75, 0.75).
      position[axis] = (half[axis] - (axis == face ? 0 : bevel)) * (corner >> axis & 1 ? 1 : -1);
    }
    return position;
  };
  Shape shape;
  for (int c = 0; c < 8; ++c) {
    AddOutward(shape, {point(c, 0), point(c, 1), point(c, 2)}, color);
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const int along = 1 << axis, du = 1 << u, dv = 1 << v;
      // Testing for clear bits visits each edge once, from its lower end, and below each face
      // once, from its lowest corner.
      if (!(c & along)) {
        AddOutward(shape, {point(c, u), point(c, v), point(c | along, v), point(c | along, u)},
                   color);
      }
      if (!(c & (du | dv))) {
        AddOutward(
            shape,
            {point(c, axis), point(c | du, axis), point(c | du | dv, axis), point(c | dv, axis)},
            color);
      }
    }
  }
  // Tapering comes last, since AddOutward has to see the straight box. Halfway up, a taper of 0.5
  // scales by 0.75.
  for (Shape::Point& each : shape.points) {
    const Vec2 scale =
        Lerp(Vec2::One(), taper, math::InverseLerp(-half.y, half.y, each.position.y));
    each.position *= Vec3(scale.x, 1, scale.y);
  }
  return shape;
}

Shape Blob(Vec3 radii, int detail, Color color) {
  Shape shape;
  for (const auto& [a, b, c] : UnitSphere(detail)) AddOutward(shape, {a, b, c}, color);
  // Scaling after the faces are made means their area is tested at unit size, so a tiny blob keeps
  // them.
  shape.Transform(Mat4::Scale(radii));
  return shape;
}

Shape Sheet(const std::vector<Shape::Point>& outline, Color color) {
  Shape shape;
  shape.points = outline;
  for (int i = 2; i < static_cast<int>(outline.size()); ++i) {
    shape.AddTriangle(0, i - 1, i, color);
    shape.AddTriangle(0, i, i - 1, color);
  }
  return shape;
}

}  // namespace engine::art
