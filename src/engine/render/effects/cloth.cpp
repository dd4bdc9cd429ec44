/*
 * Simulates a sheet of points in world space and submits it as a mesh. Each fixed step first moves
 * the points freely by their last step and the forces, then pulls neighbours back to their resting
 * distances in a few rounds. Speed is not stored: it is the gap between a point's present and
 * previous position, so whatever moves a point also changes its speed.
 */
#include "engine/render/effects/cloth.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr uint32_t kColumns = 9;
constexpr uint32_t kRows = 6;
constexpr int kTighteningRounds = 4;
constexpr float kKeptSpeed = 0.98f;
// Ripples run down the flag and push it sideways, by this share of the wind.
constexpr float kRipple = 1.6f;
constexpr float kRippleRadiansPerSecond = 7;

}  // namespace

REGISTER_COMPONENT(Cloth);

void Cloth::Describe(Type<Cloth>& type) {
  type.Extends<Renderer>()
      .Field("size", &Cloth::size)
      .Field("externalAcceleration", &Cloth::externalAcceleration)
      .Field("gravity", &Cloth::gravity);
}

Vec3 Cloth::RestingPlace(int column, int row) const {
  return object()->PointToWorld(Vec3(Vec2(column, -row) / Vec2(kColumns - 1, kRows - 1) * size));
}

void Cloth::OnEnable() {
  Renderer::OnEnable();
  sheet_ = Mesh();
  for (uint32_t row = 0; row < kRows; ++row) {
    for (uint32_t column = 0; column < kColumns; ++column) {
      sheet_.positions.push_back(RestingPlace(column, row));
      if (row == 0 || column == 0) continue;
      // For row 1, column 1 these are 10 and 1, giving the triangles 9, 0, 1 and 9, 1, 10.
      const uint32_t low = row * kColumns + column;
      const uint32_t high = low - kColumns;
      sheet_.indices.insert(sheet_.indices.end(), {low - 1, high - 1, high, low - 1, high, low});
    }
  }
  // Equal positions mean that the sheet starts without speed.
  previous_ = sheet_.positions;
}

void Cloth::FixedUpdate() {
  const Vec3 sideways = Cross(externalAcceleration, Vec3::Up()) * kRipple;
  const Vec3 steady = externalAcceleration + Vec3::Down() * gravity;
  for (size_t i = 0; i < previous_.size(); ++i) {
    // The phase falls by 1 with each column and 0.3 with each row, so waves travel away from the
    // held edge.
    const float phase =
        Time::now() * kRippleRadiansPerSecond - i % kColumns - 0.3f * (i / kColumns);
    const Vec3 acceleration = steady + sideways * std::sin(phase);
    Vec3& position = sheet_.positions[i];
    // The exchange stores the present position as the previous one and hands back the older, all
    // before the point moves.
    const Vec3 step = (position - std::exchange(previous_[i], position)) * kKeptSpeed;
    position += step + acceleration * (Time::delta() * Time::delta());
  }
  for (int round = 0; round < kTighteningRounds; ++round) Tighten();
  sheet_.MarkDeformed();
}

void Cloth::Tighten() {
  std::vector<Vec3>& points = sheet_.positions;
  const auto link = [&](size_t a, size_t b, float length) {
    const Vec3 gap = points[b] - points[a];
    // Each end takes half the error: a gap of 3 with a length of 2 moves both by 0.5. A gap that
    // is too short pushes them apart.
    const Vec3 excess = (gap - gap.normalized() * length) / 2;
    points[a] += excess;
    points[b] -= excess;
  };
  const float across = Distance(RestingPlace(0, 0), RestingPlace(1, 0));
  const float down = Distance(RestingPlace(0, 0), RestingPlace(0, 1));
  for (size_t i = 0; i < points.size(); ++i) {
    if (i % kColumns > 0) link(i - 1, i, across);
    if (i >= kColumns) link(i - kColumns, i, down);
    if (i % kColumns > 0 && i >= kColumns) link(i - kColumns - 1, i, std::hypot(across, down));
  }
  // The links have shifted the held edge too, so it is pinned again after them, which also makes
  // it follow the object.
  for (uint32_t row = 0; row < kRows; ++row) points[row * kColumns] = RestingPlace(0, row);
}

Bounds Cloth::bounds() const {
  return sheet_.positions.empty() ? Bounds(object()->position(), {}) : sheet_.bounds();
}

void Cloth::Submit(DrawList& list) {
  sheet_.RecalculateNormals();
  SubmitMesh(list, sheet_, Mat4(), bounds());
}

}  // namespace engine
