#pragma once

#include "engine/messaging/event_bus.h"

#include <vector>

#include "engine/prelude.h"

namespace engine {
class ParticleSystem;
}

inline constexpr EventName<Vec3, float, float> kGrenadeMoveEffect{"GRENADE_MOVE_EFFECT"};
inline constexpr EventName<> kGrenadeShowEffect{"GRENADE_SHOW_EFFECT"};

// Marks the spot on the ground where the grenade will land.
class GrenadeAttackRangeCtrl : public Component {
 public:
  static void Describe(Type<GrenadeAttackRangeCtrl>& type);

  // The spot starts half way to `distance`.
  void ShowEffect(bool show, float distance = 0);
  // The pitch `min` puts it at the far end and `max` at the near one; the yaw swings it round.
  void MoveEffect(Vec3 rot, float min, float max);
  // Puts it where the line of sight meets the ground, if it does.
  void FollowSight(const Ray& sight);
  void RestoreEffectPos();
  Vec3 GetGrenadeEffectCenter() const { return effect->position(); }

 private:
  void OnCreate() override;
  void PlaceSpot(Vec3 local, float yaw);

  Ref<SceneObject> effect;
  float mBeyondLength = 0;
  std::vector<Ref<ParticleSystem>> mPs;
  float mDistanceMaxTarget = 0;
  Vec3 mOriginCenterPos;
};
