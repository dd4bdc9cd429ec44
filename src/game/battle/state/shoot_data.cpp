/*
 * Matches collider tags and layer names to enum values by their spelling, and builds the records
 * that describe a shot. Each GetData makes a fresh record and fills in what it is given, leaving
 * the other fields at their defaults. The queries on ShootData then work from listResults: a shot
 * has hit when the list is not empty, and its last entry is the final hit.
 */
#include "game/battle/state/shoot_data.h"

#include "engine/physics/collider.h"
#include "game/app/global_constans.h"
#include "game/app/kit/kit_utils.h"

namespace {

// The value whose name is spelt exactly so, or None.
template <class Enum>
Enum Named(std::string_view name) {
  // The scan needs enum values that run without gaps from 0 up to Max. It respects case: "rock"
  // gives EnvMaterials::rock, while "Rock" gives None.
  for (int value = 0; value < static_cast<int>(Enum::Max); ++value) {
    if (EnumName(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
  }
  return Enum::None;
}

}  // namespace

namespace Orv::Data::CommonDefines {

bool IsEmptyString(std::string_view text) { return text.empty() || text == "none"; }

EnvMaterials getMaterial(std::string_view tag) { return Named<EnvMaterials>(tag); }

HitObjectType getHitType(std::string_view layerName) { return Named<HitObjectType>(layerName); }

}  // namespace Orv::Data::CommonDefines

ShootResultPtr ShootResult::GetData(int targetId, Vec3 hitNormal, Vec3 hitRealPos, float hitTime,
                                    int hitScoreIndex, int score, const Ref<Collider>& collider,
                                    Vec2 hitDirection) {
  const ShootResultPtr result = MakeAsset<ShootResult>();
  result->id = targetId;
  result->hitNormal = hitNormal;
  result->hitRealPos = hitRealPos;
  // Without a collider there is no local space to convert into, so hitRelPos keeps its default.
  if (collider) result->hitRelPos = collider->object()->PointToLocal(hitRealPos);
  result->hitTime = hitTime;
  result->hitScoreIndex = hitScoreIndex;
  result->hitScore = score;
  result->hitCollider = collider;
  result->hitDirection = hitDirection;
  return result;
}

ShootDataPtr ShootData::GetData(Vec3 firePos, Vec3 fireDirectDestPos, Vec3 fireDestPos, Vec3 midPos,
                                float endTime, EnvMaterials hitMat, HitObjectType type,
                                int hitRound) {
  const ShootDataPtr data = MakeAsset<ShootData>();
  data->firePos = firePos;
  data->fireDirectDestPos = fireDirectDestPos;
  data->fireDestPos = fireDestPos;
  data->controlPos = midPos;
  data->hitTime = data->totalTime = endTime;
  data->targetMat = hitMat;
  data->targetType = type;
  data->round = hitRound;
  return data;
}

bool ShootData::isLongHit() const {
  // The hit test must stay: after a miss, fireDestPos is the end of the aiming ray, which could
  // pass for a long hit.
  return getHited() &&
         !Tarsk::Utils::CheckDistance(firePos, fireDestPos, Tarsk::GlobalConstans::CloseShootRange);
}

ShootResultPtr ShootData::getFinalHitTarget() const {
  return getHited() ? listResults.back() : nullptr;
}

// Empty after a miss, because back() on an empty vector is undefined.
std::optional<Vec3> ShootData::finalHitNormal() const {
  return getHited() ? std::optional(listResults.back()->hitNormal) : std::nullopt;
}
