#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/app/global.h"

namespace engine {
class Collider;
}
class TargetManager;
class TargetObject;

// A surface, as its collider's tag spells it.
enum class EnvMaterials {
  None,
  grass,
  rock,
  wood,
  metal,
  concrete,
  sand,
  cloth,
  brick,
  water,
  miss,
  Max
};
// A kind of object, as its layer's name spells it.
enum class HitObjectType { None, Ground, Wall, Target, SelfWater, Max };
enum class TrackDis_Status { None, Short_1, Short_2, Short_3 };

namespace Orv::Data::CommonDefines {
bool IsEmptyString(std::string_view text);
EnvMaterials getMaterial(std::string_view tag);
HitObjectType getHitType(std::string_view layerName);
}  // namespace Orv::Data::CommonDefines

class ShootData;
class ShootResult;
// The records of a shot are shared by everyone who shows or applies it.
using ShootDataPtr = Asset<ShootData>;
using ShootResultPtr = Asset<ShootResult>;

// One target that a shot hits.
class ShootResult {
 public:
  static constexpr int kNoRing = -1;

  // The caller sets `targetObject`.
  static ShootResultPtr GetData(int targetId, Vec3 hitNormal, Vec3 hitRealPos, float hitTime,
                                int hitScoreIndex, int score, const Ref<Collider>& collider,
                                Vec2 hitDirection);

  bool isWeakSpot() const { return hitScore > 1; }

  // Set once the target has taken the hit.
  bool realHitForPistol = false;
  // This hit, and not a later tick, swarm or fall, took the target's last life.
  bool landedKill = false;
  int id = 0;
  // For a projectile, the way it was flying.
  Vec3 hitNormal;
  Vec3 hitRealPos;
  // The same point in the collider's space.
  Vec3 hitRelPos;
  // Seconds after firing.
  float hitTime = 0;
  int hitScoreIndex = kNoRing;
  int hitScore = 0;
  Ref<Collider> hitCollider;
  // Where the shot came from: x from the target's side, y from 1 (behind) to -1 (ahead).
  Vec2 hitDirection;
  Ref<TargetObject> targetObject;
  float hitRatio = 0;
};

// One shot, decided in full when it is fired and then replayed by the projectile.
class ShootData {
 public:
  static ShootDataPtr GetData(Vec3 firePos, Vec3 fireDirectDestPos, Vec3 fireDestPos, Vec3 midPos,
                              float endTime, EnvMaterials hitMat, HitObjectType type, int hitRound);

  bool getHited() const { return !listResults.empty(); }
  bool isFriutHitted() const { return mIsFruitHitted; }
  // Whether it hit something, far enough away for the camera to ride along.
  bool isLongHit() const;
  bool onlyPenetrates() const { return containPenetrative && !containUnPenetrative; }
  // Two of the weapons shoot arrows in place of bullets.
  bool shootsArrow() const { return ShootsArrow(weaponId); }
  static constexpr bool ShootsArrow(int weaponId) { return weaponId == 30 || weaponId == 39; }

  // None after a miss.
  ShootResultPtr getFinalHitTarget() const;
  // The last hit's direction, for effects that turn to face it.
  std::optional<Vec3> finalHitNormal() const;

  // Seconds after firing at which the shot ends, and the length of the drawn flight.
  float hitTime = 0;
  float totalTime = 0;
  int round = 0;
  Vec3 firePos;
  // The end of the aiming ray.
  Vec3 fireDirectDestPos;
  // The last hit, or else the end of the aiming ray.
  Vec3 fireDestPos;
  Vec3 controlPos;
  // What the aiming ray ended on.
  EnvMaterials targetMat = EnvMaterials::None;
  HitObjectType targetType = HitObjectType::None;
  // The last solid part of a live target that the shot met.
  Ref<Collider> collider;
  // It went through one target into another; it was stopped short of another.
  bool containPenetrative = false;
  bool containUnPenetrative = false;
  TrackDis_Status shortDis = TrackDis_Status::None;
  int weaponId = 0;
  Global::WeaponType weaponType = Global::WeaponType::Riflt;
  bool isCrit = false;
  bool isDodge = false;
  int hitDamage = 0;
  int baseDamage = 0;
  float hitCrit = 0;
  float hitAccuracy = 0;
  bool multiRounds = false;
  std::vector<ShootResultPtr> listResults;
  bool mIsFruitHitted = false;
};
