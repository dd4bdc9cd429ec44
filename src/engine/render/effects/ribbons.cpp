/*
 * Turns a row of world points into a strip of triangles that faces the camera. Submit and bounds
 * both ask the derived class for its points through WorldPoints, so the two agree on where the
 * strip lies. A line hands over its stored points, while a trail gathers marks in LateUpdate and
 * puts its object's present position before them.
 */
#include "engine/render/effects/ribbons.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/gradient.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
  type.Extends<Renderer>()
      .Field("width", &RibbonRenderer::width)
      .Field("widthAlong", &RibbonRenderer::widthAlong)
      .Field("colorAlong", &RibbonRenderer::colorAlong)
      .Field("texture", &RibbonRenderer::texture);
}

Bounds RibbonRenderer::bounds() const {
  const std::vector<Vec3> points = WorldPoints();
  Bounds box(points.empty() ? object()->position() : points.front(), {});
  // Each point brings a box sized by the width, so that the strip's sides count and not just its
  // middle line.
  for (const Vec3& point : points) box.Include(Bounds(point, Vec3(width)));
  return box;
}

void RibbonRenderer::Submit(DrawList& list) {
  const std::vector<Vec3> points = WorldPoints();
  // A single point would make the division by last below 0 / 0, and with none last would wrap
  // round.
  if (points.size() < 2) return;
  const uint32_t last = points.size() - 1;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i <= last; ++i) {
    // Counted in points, not in distance: of three points the middle one is at 0.5 wherever it
    // lies.
    const float along = static_cast<float>(i) / last;
    // An inner point takes the direction between its two neighbours, which bends the strip evenly;
    // an end has only one segment to go by.
    const Vec3 heading = points[math::Min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
    const float halfWidth = width * (widthAlong.empty() ? 1 : widthAlong.Evaluate(along)) / 2;
    const Vec3 side = Cross(heading, list.view().Towards(points[i])).normalized() * halfWidth;
    const uint32_t tint = (GradientAt(colorAlong, along) * color).packed();
    vertices.push_back({points[i] - side, {along, 0}, tint});
    vertices.push_back({points[i] + side, {along, 1}, tint});
    if (i == last) break;
    // Point i owns vertices 2i and 2i + 1, so segment 1 gives the triangles 2, 3, 5 and 2, 5, 4.
    // The far pair is pushed in the next round, which is why the last point stops before this.
    for (uint32_t corner : {0, 1, 3, 0, 3, 2}) indices.push_back(2 * i + corner);
  }
  list.BeginGroup(sortingOrder, points.front());
  list.AddTriangles({.texture = texture, .material = sharedMaterial()}, vertices, indices);
  list.EndGroup();
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Extends<RibbonRenderer>()
      .Field("points", &LineRenderer::points)
      .Field("local", &LineRenderer::local);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> placed = points;
  if (local) {
    for (Vec3& point : placed) point = object()->PointToWorld(point);
  }
  return placed;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Extends<RibbonRenderer>()
      .Field("seconds", &TrailRenderer::seconds)
      .Field("minDistance", &TrailRenderer::minDistance);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::LateUpdate() {
  while (!marks_.empty() && Time::now() - marks_.back().time > seconds) marks_.pop_back();
  const Vec3 here = object()->position();
  // With the default distance, steps of 0.04 leave a mark at every third one. Old marks go first,
  // so a deque that they emptied gets a new mark at once.
  if (marks_.empty() || Distance(marks_.front().position, here) >= minDistance) {
    marks_.push_front({here, Time::now()});
  }
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> points = {object()->position()};
  for (const Mark& mark : marks_) {
    // An object at rest on its only mark yields one point, which Submit does not draw.
    if (mark.position != points.back()) points.push_back(mark.position);
  }
  return points;
}

}  // namespace engine
