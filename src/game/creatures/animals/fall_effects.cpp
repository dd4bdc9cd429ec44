/*
 * Turns a creature's touches of water and ground into splashes and a single record of where its
 * dead body landed. Colliders on its parts sort each touch by layer and report to one
 * EffectHandleScript. A living creature's foot asks for a running splash, while a dead one's first
 * landing goes through Fall, which marks the handler as landed and so raises its event. The
 * handler takes its effects from the table row that Start looks up.
 */
#include "game/creatures/animals/fall_effects.h"

#include <bit>

#include "game/app/app.h"
#include "game/app/device/detect_hardware.h"
#include "game/app/util/utils.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/shooting/effects/delay_disable.h"
#include "game/targets/object/target_object.h"

REGISTER_COMPONENT(CollisionFunctionScript);
REGISTER_COMPONENT(EffectHandleScript);

void CollisionFunctionScript::Describe(Type<CollisionFunctionScript>& type) {
  type.Field("bodyParts", &CollisionFunctionScript::bodyParts)
      .Field("effectHandleScript", &CollisionFunctionScript::effectHandleScript);
}

CollisionFunctionScript::OnRegion CollisionFunctionScript::RegionOf(const Collider& collider) {
  const int layer = collider.object()->layer();
  if (layer == Tarsk::GlobalConstans::WaterLayer) return OnRegion::Water;
  return layer == Tarsk::GlobalConstans::GroundLayer ? OnRegion::Ground : OnRegion::None;
}

int CollisionFunctionScript::IndexFromMask(uint32_t mask) {
  // A mask of 8 gives 3, while 0 and 12 give -1, having no bit and two bits.
  return std::has_single_bit(mask) ? std::countr_zero(mask) : -1;
}

void CollisionFunctionScript::OnTriggerEnter(const Ref<Collider>& other) {
  const OnRegion region = RegionOf(*other);
  if (region == OnRegion::None) return;
  const Vec3 own = GetComponent<Collider>()->bounds().center;
  // A trigger brings no contact point, so the point of the other collider nearest to this one's
  // centre stands in for it.
  const Vec3 point = other->ClosestPoint(own);
  if (bodyParts == BodyParts::body) return Fall(region, point);

  // A foot keeps the first region it enters until it leaves that region, so further triggers met
  // meanwhile bring no new splash.
  if (onRegion != OnRegion::None || effectHandleScript->normalBehavior->IsDead()) return;
  onRegion = region;
  if (region == OnRegion::Water) effectHandleScript->WaterFlowerEffect(point);
}

void CollisionFunctionScript::OnTriggerExit(const Ref<Collider>& other) {
  if (bodyParts == BodyParts::foot && onRegion == RegionOf(*other)) onRegion = OnRegion::None;
}

void CollisionFunctionScript::Fall(OnRegion region, Vec3 point) {
  const NormalBehavior& creature = *effectHandleScript->normalBehavior;
  // The collider's own region and the handler's flag both bar a second landing; the flag also
  // covers other colliders that share the handler.
  if (region == OnRegion::None || onRegion != OnRegion::None || effectHandleScript->isCollision() ||
      !creature.IsDead() || creature.startSink || creature.IsLieDown()) {
    return;
  }
  onRegion = region;
  if (region == OnRegion::Water) effectHandleScript->FallEffectWater(point);
  // The region has to be set before SetIsCollision, whose event hands it to the listeners.
  effectHandleScript->onRegion = region;
  effectHandleScript->SetIsCollision(true);
}

void EffectHandleScript::Describe(Type<EffectHandleScript>& type) {
  type.Field("normalBehavior", &EffectHandleScript::normalBehavior);
}

void EffectHandleScript::Start() {
  if (const Ref<TargetObject> target = normalBehavior->targetObject) {
    targetEffectConfigureDefine = Tables().GetTargetEffectConfigureByID(target->m_targetData->ID);
  }
}

void EffectHandleScript::SetIsCollision(bool value) {
  if (value == s_isCollision) return;
  // Listeners run before the flag changes, so isCollision() still gives them the old value.
  OnisCollisionChange(onRegion);
  s_isCollision = value;
}

void EffectHandleScript::EffectPlay(int effectID, Vec3 position) {
  const auto effect = Tables().GetEffectByID(effectID);
  if (effectID > 0 && effect) Global::CreateEffect(effect->assetPath, position);
}

Ref<DelayDisable> EffectHandleScript::EffectPlay(int effectID) const {
  const auto row = Tables().GetEffectByID(effectID);
  if (effectID <= 0 || !row) return {};
  const Ref<DelayDisable> effect = Global::CreateMountEffect(row->assetPath, false);
  if (!effect) return {};
  const Ref<TargetData> shape = normalBehavior->targetObject->m_shape;
  // The row's position and rotation are relative to the effect root, so the parent is set before
  // the pose.
  effect->object()->SetParent(shape ? shape->shape.effectRoot : nullptr);
  effect->object()->SetLocalPose(Orv::Util::Utils::ToVector3(row->localPosition),
                                 Quat::Euler(Orv::Util::Utils::ToVector3(row->localRotation)),
                                 Vec3::One());
  return effect;
}

void EffectHandleScript::FallEffectWater(Vec3 position) const {
  const auto& row = targetEffectConfigureDefine;
  if (!row) return;
  EffectPlay(row->FallEffectWater, position);
  if (!row->FallEffectWaterSoundPath.empty()) Global::SoundEffPlay(row->FallEffectWaterSoundPath);
}

void EffectHandleScript::WaterFlowerEffect(Vec3 position) const {
  const auto& row = targetEffectConfigureDefine;
  const Ref<NormalAnimatorController> driver = normalBehavior->animatorController;
  // Splashes while running need both a blend above kRunningBlend and a device of at least the
  // MiddleHighEnd class; a walking creature makes none.
  if (!row || !driver || driver->moveSpeed() <= NormalAnimatorController::kRunningBlend ||
      DetectHardware::Instance().performance < End_Device::MiddleHighEnd) {
    return;
  }
  EffectPlay(row->RunEffectWater, position);
  std::vector sounds{row->WaterFlowerEffectSoundPath, row->WaterFlowerEffectSoundPath01};
  std::erase(sounds, "");
  Global::SoundEffPlay(sounds);
}
