/*
 * Looks up the recorded door times of a path and tests whether a point stands on walkable ground.
 * ShowPlacement sets the colour only when it is called, so a point that is moved keeps its old
 * colour until the next call.
 */
#include "game/creatures/monsters/enemy_path.h"

#include "engine/nav/nav_surface.h"
#include "engine/render/renderer.h"
#include "game/creatures/rooms/battle_room_door_ctrl.h"

namespace {

constexpr float kSearchReach = 1;
constexpr float kTolerance = 0.4f;

}  // namespace

REGISTER_COMPONENT(PathPointInfo);
REGISTER_COMPONENT(EnemyPathfinding);
REGISTER_COMPONENT(NavPoint);

void EnemyPathfinding::Describe(Type<EnemyPathfinding>& type) {
  type.Field("pathType", &EnemyPathfinding::pathType)
      .Field("waypoints", &EnemyPathfinding::waypoints)
      .Field("attackPoints", &EnemyPathfinding::attackPoints)
      .Field("roomDoor", &EnemyPathfinding::roomDoor);
}

float EnemyPathfinding::GetMoveTime(int round) const {
  const auto found = mMoveEnemyTime.find(round);
  return found == mMoveEnemyTime.end() ? 0 : found->second;
}

void NavPoint::Describe(Type<NavPoint>& type) {
  type.Field("okColor", &NavPoint::okColor)
      .Field("noOkColor", &NavPoint::noOkColor)
      .Method("ShowPlacement", &NavPoint::ShowPlacement);
}

bool NavPoint::IsOnSurface() const {
  const Vec3 position = object()->position();
  const Ref<NavSurface> surface = NavSurface::current();
  // The search reaches further than the tolerance, so ground may be found and the point still
  // refused. Above ground at height 0, a point at 0.3 passes, one at 0.5 is too far off, and one
  // at -0.1 lies below it.
  const std::optional<Vec3> ground =
      surface ? surface->Sample(position, kSearchReach) : std::nullopt;
  return ground && Distance(*ground, position) <= kTolerance && position.y >= ground->y;
}

void NavPoint::ShowPlacement() {
  GetComponent<Renderer>()->color = IsOnSurface() ? okColor : noOkColor;
}
