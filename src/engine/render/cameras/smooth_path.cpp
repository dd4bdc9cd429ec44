/*
 * Turns waypoints into a curve measured by length, and moves carts along it. Samples cuts the
 * curve into short straight steps, and both PointAt and ClosestShare work on those steps, so the
 * two agree. A cart keeps its place as a share, advances it in Update and reads its position and
 * direction from PointAt.
 */
#include "engine/render/cameras/smooth_path.h"

#include "engine/core/time.h"
#include "engine/math/curve.h"

namespace engine {
namespace {

constexpr int kSamplesPerPiece = 32;
constexpr float kLookAhead = 0.005f;

}  // namespace

REGISTER_COMPONENT(SmoothPath);
REGISTER_COMPONENT(DollyCart);

void SmoothPath::Describe(Type<SmoothPath>& type) {
  type.Field("waypoints", &SmoothPath::waypoints).Field("looped", &SmoothPath::looped);
}

// A curve piece needs a neighbour on either side. On a loop of 4, index -1 gives 3 and 5 gives 1;
// an open path repeats its end points instead. There must be at least one waypoint.
Vec3 SmoothPath::Waypoint(int index) const {
  const int count = waypoints.size();
  return waypoints[looped ? (index + count) % count : math::Clamp(index, 0, count - 1)];
}

std::vector<SmoothPath::Sample> SmoothPath::Samples() const {
  std::vector<Sample> samples = {
      {object()->PointToWorld(waypoints.empty() ? Vec3() : waypoints.front()), 0}};
  const int pieces = std::ssize(waypoints) - (looped ? 0 : 1);
  for (int piece = 0; piece < pieces; ++piece) {
    for (int i = 1; i <= kSamplesPerPiece; ++i) {
      const Vec3 point = object()->PointToWorld(
          CatmullRom(Waypoint(piece - 1), Waypoint(piece), Waypoint(piece + 1), Waypoint(piece + 2),
                     static_cast<float>(i) / kSamplesPerPiece));
      samples.push_back({point, samples.back().share + Distance(samples.back().point, point)});
    }
  }
  // Up to here share holds a distance. The floor keeps a path of no length, such as a single
  // waypoint, from dividing 0 by 0.
  const float length = math::Max(samples.back().share, math::kEpsilon);
  for (Sample& sample : samples) sample.share /= length;
  return samples;
}

Vec3 SmoothPath::PointAt(float share) const {
  if (looped) share = math::Repeat(share, 1);
  const std::vector<Sample> samples = Samples();
  for (size_t i = 1; i < samples.size(); ++i) {
    const Sample& from = samples[i - 1];
    const Sample& to = samples[i];
    if (share > to.share) continue;
    return Lerp(from.point, to.point, math::InverseLerp(from.share, to.share, share));
  }
  return samples.back().point;
}

float SmoothPath::ClosestShare(Vec3 point) const {
  const std::vector<Sample> samples = Samples();
  float share = 0;
  float least = math::kInfinity;
  for (size_t i = 1; i < samples.size(); ++i) {
    const Sample& from = samples[i - 1];
    const Vec3 step = samples[i].point - from.point;
    // How far along this step the point lies: with a step of (2, 0, 0) and a point 1 along and 3
    // aside, 2 out of 4 gives 0.5.
    const float t = math::InverseLerp(0, step.sqrLength(), Dot(point - from.point, step));
    const float distance = Distance(point, from.point + step * t);
    if (distance >= least) continue;
    least = distance;
    share = math::Lerp(from.share, samples[i].share, t);
  }
  return share;
}

void DollyCart::Describe(Type<DollyCart>& type) {
  type.Field("path", &DollyCart::path)
      .Field("speed", &DollyCart::speed)
      .Field("position", &DollyCart::position_);
}

void DollyCart::SetPosition(float share) {
  position_ = path && path->looped ? math::Repeat(share, 1) : math::Clamp01(share);
  if (!path) return;
  object()->SetPosition(path->PointAt(position_));
  // Looking both ways still gives a direction at the ends of an open path, where one of the two
  // points falls on the end itself.
  object()->SetForward(path->PointAt(position_ + kLookAhead) -
                       path->PointAt(position_ - kLookAhead));
}

void DollyCart::Update() { SetPosition(position_ + speed * Time::delta()); }

}  // namespace engine
