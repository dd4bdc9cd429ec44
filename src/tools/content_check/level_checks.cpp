// Every level can be won as its rows stand: the bullets suffice, and the targets can be reached.

#include <map>
#include <set>

#include "engine/nav/nav_surface.h"
#include "engine/physics/physics.h"
#include "game/app/util/utils.h"
#include "tools/content_check/table_checks.h"

namespace {

using namespace pellam;
using Orv::Util::Utils::ToVector3;

constexpr int kTimeLimit = 1;
constexpr int kShotgun = 2;
constexpr int kStartingPower = 100;
constexpr int kRoomBattle = 1;
constexpr float kNavigationSlack = 0.5f;
// Even the smallest target reaches this high.
constexpr Vec3 kAboveFoot{0, 1, 0};

// The rows of what stands in the level for sure, and for each drawn bird the pool's first.
std::vector<Row<TargetDataDefine>> TargetsOf(const LevelDefine& level) {
  std::vector<int> ids = level.assignBeast;
  ids.insert(ids.end(), level.fakeTargetList.begin(), level.fakeTargetList.end());
  if (!level.birdPool.empty()) ids.insert(ids.end(), level.birdCount, level.birdPool.front());
  std::vector<Row<TargetDataDefine>> targets;
  // The list grows while it is walked, so that children of children are found too. An index stays
  // valid when push_back reallocates, which an iterator would not.
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto target = Tables().TargetData.Find(ids[i]);
    // An id without a row is passed over silently, including the 0 that stands for an unreadable
    // child.
    if (!target) continue;
    targets.push_back(target);
    for (const std::string& child : SplitNonEmpty(target->Child, '#')) {
      ids.push_back(ParseInt(child).value_or(0));
    }
  }
  return targets;
}

void CheckRules(const RowCheck& row, const LevelDefine& level, const ChallengeDataDefine& limit) {
  const std::vector<int>& scores = limit.Condition;
  // Looks for a neighbouring pair that does not rise: 30, 50, 80, 160 passes, while 30, 50, 50,
  // 160 fails at the second pair.
  row.Expect(scores.size() == 4 && scores[0] > 0 &&
                 std::ranges::adjacent_find(scores, std::greater_equal()) == scores.end(),
             "it needs four rising thresholds");
  row.Expect(level.windChange >= 1, "windChange is below 1");
  row.Expect(level.birdCount == 0 || !level.birdPool.empty(), "its birdPool is empty");
  // Weights pair up with the pool by position, so the two lists must be equally long; both may be
  // empty.
  row.Expect(level.birdWeight.size() == level.birdPool.size(), "each bird needs a weight");
  row.Expect(level.bossBeast == 0 || (!level.BossDropList.empty() &&
                                      level.BossDropWeightList.size() == level.BossDropList.size()),
             "a boss needs drops, each with a weight");
  const bool timed = limit.ConstraintType == kTimeLimit;
  row.Expect(level.fittedWeapon == kShotgun || (!timed && level.roundTargetIds.empty()),
             "waves and time limits need the shotgun");
  row.Expect(!timed || !level.timeTargetPrice.empty(), "its targets have no prices");
}

// By plain body shots of the recommended weapon, without the bonus for bullets left.
void CheckGoldIsInReach(const RowCheck& row, const LevelDefine& level,
                        const ChallengeDataDefine& limit) {
  // A timed level has no bullet limit to compare with. A list too short to hold gold's threshold
  // has already been reported by CheckRules, and reading it here would go out of bounds.
  if (limit.ConstraintType == kTimeLimit || limit.Condition.size() < 3) return;
  const int power = level.AttributeValueData.empty() ? kStartingPower : level.AttributeValueData[0];
  int score = 0;
  int shots = 0;
  for (const Row<TargetDataDefine> target : TargetsOf(level)) {
    // Decoys add neither score nor shots, so they cannot make up for a missing target.
    if (target->fakeTarget != 0) continue;
    const int life = math::ToInt(static_cast<float>(target->Life) * level.hpCoefficient);
    row.Expect(life > 0, Format("target {0} starts without life", target->ID));
    score += target->Value;
    // Division rounded up, per target, since what is left of a bullet's power does not carry over:
    // life 250 at power 100 takes 3 shots.
    shots += (life + power - 1) / power;
  }
  row.Expect(score >= limit.Condition[2],
             Format("its targets score {0}, and gold takes {1}", score, limit.Condition[2]));
  row.Expect(shots <= limit.ConstraintValue,
             Format("it takes {0} bullets, and grants {1}", shots, limit.ConstraintValue));
}

bool Within(float angle, const std::vector<float>& range) {
  // Both ends are included. A range without exactly two numbers admits no angle, so a shape that
  // lacks one fails the check.
  return range.size() == 2 && range[0] <= angle && angle <= range[1];
}

void CheckInSight(const RowCheck& row, const LevelDefine& level, const FieldShapeDataDefine& shape,
                  Vec3 point) {
  const Vec3 eye(level.posX, level.posY, level.posZ);
  const Vec3 sight = point - eye;
  // Yaw is 0 along +z and grows towards +x, so a point at equal distances along both lies at 45
  // degrees.
  const float yaw = std::atan2(sight.x, sight.z) * math::kRadToDeg;
  // The sign is turned so that looking down is positive: a point 4 away and 2 below the eye has a
  // pitch of 30 degrees. Both angles are then taken relative to the level's own rotation.
  const float pitch = -std::asin(sight.y / Distance(eye, point)) * math::kRadToDeg;
  row.Expect(Within(yaw - level.rotY, shape.HumanHorizontalFreeArea) &&
                 Within(pitch - level.rotX, shape.HumanVerticalFreeArea),
             Format("the aim cannot reach {0}", ToString(point)));
  // The cast ends at the point, so whatever stands behind it does not matter, and triggers do not
  // block the view.
  row.Expect(!Physics::Raycast(Ray(eye, sight), Distance(eye, point), Physics::kDefaultLayers,
                               Triggers::Ignore),
             Format("{0} is hidden", ToString(point)));
}

void CheckWalkable(const RowCheck& row, Vec3 point) {
  const std::optional<Vec3> nearest = NavSurface::current()->Sample(point, kNavigationSlack);
  // The distance is measured in three dimensions, so a point that floats too far above the mesh
  // fails like one beside it.
  row.Expect(nearest && Distance(*nearest, point) <= kNavigationSlack,
             Format("{0} is off the navigation mesh", ToString(point)));
}

// The level's field must be loaded.
void CheckPlaces(const RowCheck& row, const LevelDefine& level, const FieldShapeDataDefine& shape) {
  // Escape points need only lie on the mesh; route points must also be visible from the eye,
  // tested a little above the ground.
  for (const std::string& point : level.escapePointList) CheckWalkable(row, ToVector3(point));
  for (const int id : level.useRouteList) {
    for (const std::string& point : Tables().Route.Find(id)->pointList) {
      CheckWalkable(row, ToVector3(point));
      CheckInSight(row, level, shape, ToVector3(point) + kAboveFoot);
    }
  }
  size_t walkers = 0;
  for (const Row<TargetDataDefine> target : TargetsOf(level)) {
    // Walkers are just counted, as the points of their routes were checked above and their own
    // Position is not consulted.
    if (target->FindPath == 1) {
      ++walkers;
    } else if (target->BirdID > 0) {
      // The flock is judged by its middle alone, taken as it stands without the lift given to
      // targets on the ground.
      const std::vector<float>& middle = Tables().BirdFlock.Find(shape.birdFlockID)->BirdFlyOffset;
      CheckInSight(row, level, shape, {middle.at(0), middle.at(1), middle.at(2)});
    } else {
      CheckInSight(row, level, shape, ToVector3(target->Position) + kAboveFoot);
    }
  }
  // Every walker needs a route to itself; spare routes are fine.
  row.Expect(walkers <= level.useRouteList.size(), "some of its animals share a route");
}

// A room-battle stage has no score, wind or bullet count: its monsters come to the hunter along
// the ways of the room, and it is won when all of them are down.
void CheckRoomStage(const RowCheck& row, const LevelDefine& level) {
  row.Expect(!level.assignBeast.empty(), "a room-battle stage needs monsters");
  // Children are included, so what a monster brings along is held to the same rules.
  for (const Row<TargetDataDefine> target : TargetsOf(level)) {
    row.Expect(target->Life > 0, Format("target {0} starts without life", target->ID));
    row.Expect(target->fakeTarget == 0, Format("target {0} cannot be fought", target->ID));
  }
}

// What a player would notice as the same level twice.
auto LookOf(const LevelDefine& level) {
  // A set ignores numbers and order: two deer and a fox look the same as a fox and a deer. Decoys
  // do not count as a difference.
  std::set<std::string> models;
  for (const Row<TargetDataDefine> target : TargetsOf(level)) {
    if (target->fakeTarget == 0) models.insert(target->ResourceName);
  }
  // Levels look alike only when both the field shape and the models match, so a change of either
  // is enough.
  return std::pair(Tables().FieldData.Find(level.ID)->FieldShapeID, models);
}

int CheckLevels() {
  const TableData& tables = PackagedTables();
  // Levels are grouped by scene so that each scene is loaded once, however its levels are spread
  // over the campaign.
  std::map<std::string, std::vector<Row<LevelDefine>>> byScene;
  const auto shapeOf = [&](const LevelDefine& level) {
    return tables.FieldShapeData.Find(tables.FieldData.Find(level.ID)->FieldShapeID);
  };
  for (const LevelDefine& level : tables.Level) {
    const RowCheck row("Level", level.ID);
    if (level.gameType == kRoomBattle) {
      CheckRoomStage(row, level);
      // Leaving early also keeps the stage out of `byScene`, so its places are not checked and no
      // scene is loaded on its account.
      continue;
    }
    CheckRules(row, level, *tables.ChallengeData.Find(level.ID));
    CheckGoldIsInReach(row, level, *tables.ChallengeData.Find(level.ID));
    // The first level, or one after a gap in the ids, has nothing to be compared with.
    if (const auto before = tables.Level.Find(level.ID - 1); before && level.gameType == 0) {
      row.Expect(LookOf(*before) != LookOf(level), "it repeats the level before it");
    }
    byScene[shapeOf(level)->ResourceName].push_back(level);
  }
  for (const auto& [scene, levels] : byScene) {
    // Must come before CheckPlaces, whose ray casts and mesh samples query the scene that is
    // loaded at that moment.
    Scenes::LoadNow(scene);
    for (const Row<LevelDefine> level : levels) {
      CheckPlaces(RowCheck("Level", level->ID), *level, *shapeOf(*level));
    }
  }
  // Room-battle stages are part of this number too.
  return static_cast<int>(tables.Level.size());
}

}  // namespace

// Runs during static initialisation, so the check is registered by being linked in, with no call
// from elsewhere.
REGISTER_CONTENT_CHECK("levels", CheckLevels);
