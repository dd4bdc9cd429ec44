/*
 * Moves every enabled agent once a frame along a list of corners, the last of which is its
 * destination. `Advance` picks what the frame is for: crossing a link, coasting without a goal, or
 * walking to the front corner. Walking bends the heading round others in `Avoid`, then turns, sets
 * the pace and ends in `Step`, which coasting shares. Positions are planned at the feet, so
 * `baseOffset` is taken off when the object is read and put back when it is set.
 */
#include "engine/nav/nav_agent.h"

#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/nav/nav_surface.h"

namespace engine {
namespace {

constexpr float kReplanSeconds = 1;
constexpr float kCornerReach = 1;
// The share of its speed that an agent keeps while it turns about.
constexpr float kTurningPace = 0.3f;
// The share of a remaining angle closed per second: a frame of 0.02 s takes 14% of it.
constexpr float kTurnEasing = 7;
constexpr float kLookAheadSeconds = 1.2f;
constexpr float kSwerve = 1.6f;
constexpr float kShortestStep = 0.001f;
constexpr float kSteepestLean = 30;
constexpr float kElbowRoom = 1.15f;
// Those that walk side by side drift apart until they are this many times their radii away.
constexpr float kPersonalSpace = 1.4f;
constexpr float kShove = 1.5f;

// One list for each component type, in the order of enabling. OnEnable and OnDisable keep it.
template <class T>
std::vector<Ref<T>>& Enabled() {
  static std::vector<Ref<T>> components;
  return components;
}

// Loops over the live list, so nothing that `Advance` sets off may enable or disable an agent.
void AdvanceAgents() {
  for (const Ref<NavAgent>& agent : Enabled<NavAgent>()) agent->Advance(Time::delta());
}

float ScaledRadius(const Component& owner, float radius) {
  return radius * math::Abs(owner.object()->worldScale().x);
}

// A Vec2 from `xz()` holds z in its y, so the yaw is 0 along +z and 90 along +x.
float YawOf(Vec2 direction) { return std::atan2(direction.x, direction.y) * math::kRadToDeg; }

// How hard to bear right (or left, if negative) to pass a circle at `offset` within `range`.
float SwerveRound(Vec2 offset, float radius, Vec2 heading, float range) {
  const float ahead = Dot(offset, heading);
  const float toTheRight = Cross(offset, heading);
  if (ahead <= 0 || ahead > range + radius || math::Abs(toTheRight) >= radius) return 0;
  // With radius 2, range 4 and a circle 4 ahead and 1 to the right, urgency is 1 - 2/4 = 0.5, and
  // the result is -0.5 * sqrt(0.5), about -0.35: a mild bend to the left.
  const float urgency = math::Clamp01(1 - (ahead - radius) / range);
  return -math::Sign(toTheRight) * urgency * std::sqrt(1 - math::Abs(toTheRight) / radius);
}

}  // namespace

REGISTER_COMPONENT(NavAgent);
REGISTER_COMPONENT(NavObstacle);
REGISTER_FRAME_STEP(Phase::Navigation, 0, AdvanceAgents);

void NavAgent::Describe(Type<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("turnSpeed", &NavAgent::turnSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("radius", &NavAgent::radius)
      .Field("baseOffset", &NavAgent::baseOffset)
      .Field("autoBraking", &NavAgent::autoBraking)
      .Field("autoTraverseOffMeshLink", &NavAgent::autoTraverseOffMeshLink);
}

void NavAgent::OnEnable() { Enabled<NavAgent>().emplace_back(this); }

void NavAgent::OnDisable() {
  std::erase(Enabled<NavAgent>(), Ref(this));
  ResetPath();
}

Vec3 NavAgent::destination() const { return hasPath() ? corners_.back().point : feet(); }

void NavAgent::SetDestination(Vec3 point) {
  // The rest of the route is planned again from the link's end once it is crossed.
  if (onLink_) {
    // Keeps the link's end in front, which `CompleteOffMeshLink` counts on when it drops the first
    // corner.
    corners_ = {{link_.endPos}, {point}};
    return;
  }
  const Vec3 position = feet();
  const Ref<NavSurface> surface = NavSurface::current();
  corners_ = surface ? surface->FindRoute(position, point)
                     : std::vector<NavCorner>{{point.WithY(position.y)}};
  sincePlan_ = 0;
}

void NavAgent::Warp(Vec3 point) {
  const Ref<NavSurface> surface = NavSurface::current();
  object()->SetPosition((surface ? surface->Sample(point).value_or(point) : point) +
                        Vec3::Up() * baseOffset);
  onLink_ = false;
  ResetPath();
}

void NavAgent::ResetPath() {
  corners_.clear();
  onLink_ = false;
  // Clears the pace as well, so the agent stops dead and does not coast.
  SetVelocity({});
}

float NavAgent::remainingDistance() const {
  float distance = 0;
  Vec3 from = feet();
  for (const NavCorner& corner : corners_) {
    distance += Distance(std::exchange(from, corner.point), corner.point);
  }
  return distance;
}

Vec3 NavAgent::feet() const { return object()->position() - Vec3::Up() * baseOffset; }

void NavAgent::GetOnLink() {
  const Ref<NavSurface> surface = NavSurface::current();
  // Needs two corners: the front one starts the link and the next is its end. Only the start is
  // erased, so the end leads the route while the agent crosses.
  link_ = {corners_[0].point, corners_[1].point,
           surface ? surface->LinkAt(corners_[0].link) : nullptr};
  corners_.erase(corners_.begin());
  onLink_ = true;
  pace_ = 0;
  coasting_ = false;
}

void NavAgent::CompleteOffMeshLink() {
  if (!onLink_) return;
  onLink_ = false;
  object()->SetPosition(link_.endPos + Vec3::Up() * baseOffset);
  // Where the link's end is itself the destination, it is the only corner and has to stay.
  if (corners_.size() > 1) corners_.erase(corners_.begin());
  // `onLink_` must be false by now, or SetDestination would take its link branch and plan nothing.
  if (hasPath()) SetDestination(destination());
}

void NavAgent::CrossLink(float seconds) {
  const Vec3 goal = link_.endPos + Vec3::Up() * baseOffset;
  const Vec3 at = object()->position();
  const float step = speed * seconds;
  if (Distance(at, goal) <= step) return CompleteOffMeshLink();
  object()->SetPosition(at + (goal - at).normalized() * step);
}

void NavAgent::SetVelocity(Vec3 velocity) {
  // The vertical part is dropped: (3, 5, 4) gives a course of (0.6, 0.8) and a pace of 5.
  course_ = velocity.xz().normalized();
  pace_ = velocity.xz().length();
  coasting_ = pace_ > 0;
}

float NavAgent::worldRadius() const { return ScaledRadius(*this, radius); }

// Whether it is as near as it can get, because another agent stands where it wants to be, or a
// larger one is on its way there.
bool NavAgent::DestinationTaken() const {
  const Vec3 position = object()->position();
  return std::ranges::any_of(Enabled<NavAgent>(), [&](const Ref<NavAgent>& other) {
    const bool moving = other->pace_ > 0;
    // Moving agents of the same size or smaller do not count, so of two unequal agents bound for
    // one spot the smaller gives up.
    if (other.get() == this || (moving && other->worldRadius() <= worldRadius())) return false;
    const float room = worldRadius() + other->worldRadius();
    const Vec3 place = moving ? other->destination() : other->object()->position();
    // For two radii of 1, the place must lie within 2 of the destination and within 2.3 of this
    // agent.
    return Distance(place, destination()) < room && Distance(place, position) < room * kElbowRoom;
  });
}

Vec2 NavAgent::Avoid(Vec2 heading, float range) const {
  const Vec2 position = object()->position().xz();
  // The lower bound keeps the range that `SwerveRound` divides by above zero for an agent whose
  // speed is 0.
  const float lookAhead = math::Max(speed * kLookAheadSeconds, worldRadius());
  float swerve = 0;
  Vec2 shove;
  const auto pass = [&](const Component& other, float otherRadius) {
    if (other.object() == object()) return;
    const Vec2 offset = other.object()->position().xz() - position;
    const float room = worldRadius() + ScaledRadius(other, otherRadius);
    const float crowding = 1 - offset.length() / (room * kPersonalSpace);
    // With room 2 the shove starts at a distance of 2.8. At 2.1 the crowding is 0.25 and the shove
    // 0.375. It ends once the corner is within `room`, so that the agent can settle beside others.
    if (crowding > 0 && range > room) shove -= offset.normalized() * crowding * kShove;
    // Bearing away from something on or beyond the goal would lead round it for ever.
    if (Dot(offset, heading) > range || Distance(offset, heading * range) < room) return;
    swerve += SwerveRound(offset, room * kElbowRoom, heading, lookAhead);
  };
  for (const Ref<NavAgent>& other : Enabled<NavAgent>()) pass(*other, other->radius);
  for (const Ref<NavObstacle>& other : Enabled<NavObstacle>()) pass(*other, other->radius);
  const Vec2 right(heading.y, -heading.x);
  // Only the sideways part of the shove counts, so crowding bends the way but never turns it back.
  // The full bend is about 58 degrees.
  return heading + right * math::Clamp(swerve + Dot(shove, right), -1, 1) * kSwerve;
}

float NavAgent::TurnTowards(Vec2 heading, float seconds) {
  const float error = math::DeltaAngle(YawOf(object()->forward().xz()), YawOf(heading));
  const float eased = math::Abs(error) * math::Min(kTurnEasing * seconds, 1);
  // At the default 200 degrees a second and 0.02 s, an error of 90 eases to 12.6 but is held to 4,
  // while an error of 10 turns by 1.4.
  const float turn = math::Sign(error) * math::Min(eased, turnSpeed * seconds);
  object()->SetRotation(Quat::AngleAxis(turn, Vec3::Up()) * object()->rotation());
  return math::Abs(error);
}

void NavAgent::Walk(Vec2 heading, float range, float seconds) {
  const float offCourse = turns ? TurnTowards(heading, seconds) * math::kDegToRad : 0;
  course_ = (turns ? object()->forward().xz() : heading).normalized();

  // It slows down until its turning circle is tight enough to take in the goal.
  const float turnRate = math::Min(turnSpeed * math::kDegToRad, offCourse * kTurnEasing);
  // Held at a right angle, because beyond it the sine falls again and would allow a faster pace
  // the further the agent faces away.
  const float sine = std::sin(math::Min(offCourse, math::kPi / 2));
  const float tightest = sine > math::kEpsilon ? turnRate * range / (2 * sine) : speed;
  float wanted = speed * math::Lerp(kTurningPace, 1, std::cos(offCourse));
  // Slow enough to stop by the destination at its acceleration.
  if (autoBraking) wanted = math::Min(wanted, std::sqrt(2 * acceleration * remainingDistance()));
  // `tightest` is applied after the acceleration, so it can cut the pace within one frame. The
  // step below is held to `range` so that it does not pass the corner.
  pace_ = math::Min(math::MoveTowards(pace_, wanted, acceleration * seconds), tightest);
  Step(math::Min(pace_ * seconds, range), seconds);
}

void NavAgent::Coast(float seconds) {
  if (turns) TurnTowards(course_, seconds);
  // It gives up the part of its course that would take it into another agent, and edges out of it.
  Vec2 drift = course_;
  for (const Ref<NavAgent>& other : Enabled<NavAgent>()) {
    const Vec2 offset = other->object()->position().xz() - object()->position().xz();
    const float overlap = 1 - offset.length() / (worldRadius() + other->worldRadius());
    if (overlap <= 0) continue;
    // Heading straight at an agent 1.5 away, with radii of 1, the overlap is 0.25 and the drift
    // becomes 1 - (1 + 0.375) = -0.375, a slow retreat. The loop also meets this agent itself, at
    // a zero offset, and relies on that normalizing to zero.
    drift -=
        offset.normalized() * (math::Max(Dot(drift, offset.normalized()), 0) + overlap * kShove);
  }
  if (drift != Vec2()) course_ = drift.normalized();
  Step(pace_ * seconds * math::Min(drift.length(), 1), seconds);
  pace_ = math::MoveTowards(pace_, 0, acceleration * seconds);
  coasting_ = pace_ > 0;
}

void NavAgent::Step(float distance, float seconds) {
  const Vec3 from = feet();
  const Vec3 ahead = from + Vec3(course_.x, 0, course_.y) * distance;
  const Ref<NavSurface> surface = NavSurface::current();
  const Vec3 to = surface ? surface->Slide(from, ahead) : ahead;
  object()->SetPosition(to + Vec3::Up() * baseOffset);
  // A tiny distance would make the slope below meaningless.
  if (!turns || distance < kShortestStep) return;

  // Slope and pitch are both positive downhill. A drop of 0.5 over 0.5 is 45 degrees, held to 30,
  // and the body eases towards it.
  const float slope = std::atan2(from.y - to.y, distance) * math::kRadToDeg;
  const float pitch = -std::asin(math::Clamp(object()->forward().y, -1, 1)) * math::kRadToDeg;
  const float lean = math::Clamp(slope, -kSteepestLean, kSteepestLean) - pitch;
  const Vec3 across = Cross(Vec3::Up(), object()->forward());
  object()->SetRotation(Quat::AngleAxis(lean * math::Min(kTurnEasing * seconds, 1), across) *
                        object()->rotation());
}

void NavAgent::Advance(float seconds) {
  if (seconds <= 0) return;
  if (onLink_) {
    if (autoTraverseOffMeshLink && !stopped) CrossLink(seconds);
    return;
  }
  const Vec3 position = feet();
  // The route is kept on arrival, so an agent pushed beyond `stoppingDistance` walks back.
  if (stopped || !hasPath() || Distance(position, destination()) <= stoppingDistance) {
    if (coasting_) return Coast(seconds);
    pace_ = 0;
    return;
  }
  coasting_ = false;
  if (DestinationTaken()) return ResetPath();

  sincePlan_ += seconds;
  // Planning again from where it stands makes up for swerves. The new route can be empty, hence
  // the check that follows.
  if (sincePlan_ > kReplanSeconds) SetDestination(destination());
  if (!hasPath()) return;
  // The last corner is never dropped here, as it is the destination. A corner with a link index
  // ends the frame on the link.
  while (corners_.size() > 1 &&
         Distance(corners_.front().point.xz(), position.xz()) < kCornerReach) {
    if (corners_.front().link >= 0) return GetOnLink();
    corners_.erase(corners_.begin());
  }
  const Vec2 way = corners_.front().point.xz() - position.xz();
  const float range = way.length();
  Walk(Avoid(way.normalized(), range), range, seconds);
}

void NavObstacle::Describe(Type<NavObstacle>& type) { type.Field("radius", &NavObstacle::radius); }

// Obstacles have their own list, which `Avoid` reads. They steer agents but do not count in
// `DestinationTaken`.
void NavObstacle::OnEnable() { Enabled<NavObstacle>().emplace_back(this); }
void NavObstacle::OnDisable() { std::erase(Enabled<NavObstacle>(), Ref(this)); }

}  // namespace engine
