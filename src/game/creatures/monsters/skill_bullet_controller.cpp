/*
 * Decides when a monster's projectile has reached the player, and handles its effects, sounds and
 * break-up. The projectile shows the first of its stages from creation; Explode swaps the outer
 * model for the inner pieces and scatters them. Being shot dead only announces a check for the end
 * of the match, and does not call Explode.
 */
#include "game/creatures/monsters/skill_bullet_controller.h"

#include <numeric>

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/creatures/scenery/timed_effect.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/debris.h"

namespace {

constexpr float kPlayerReach = 1;

}  // namespace

REGISTER_COMPONENT(SkillBulletController);

bool SkillBulletObj::AttackPlayer(const SceneObject& bullet) const {
  // The second test catches a projectile that skips the reach of 1 between two frames, whatever
  // its sideways distance. With the player at z 10, one at z 9.5 counts as arrived.
  return Distance(bullet.position(), TargetPlayerPos) <= kPlayerReach ||
         bullet.position().z < TargetPlayerPos.z;
}

int SkillBulletObj::GetMaxDefence() const {
  // Sums the defence of all stages: 10, 20 and 30 give 60, and an empty list gives 0.
  return std::accumulate(bulletDefanceList.begin(), bulletDefanceList.end(), 0);
}

void SkillBulletController::Describe(Type<SkillBulletController>& type) {
  using Self = SkillBulletController;
  type.Field("bulletStats", &Self::bulletStats)
      .Field("partsOuterRoot", &Self::partsOuterRoot)
      .Field("partsInnerRoot", &Self::partsInnerRoot)
      .Field("splashSounds", &Self::splashSounds)
      .Field("flySounds", &Self::flySounds)
      .Field("defaultExplosionForce", &Self::defaultExplosionForce)
      .Method("Explode", &Self::Shatter);
}

void SkillBulletController::OnCreate() {
  for (const Ref<SceneObject>& stage : bulletStats) stage->SetActive(stage == bulletStats.front());
}

// Static, so it needs no projectile. The sound plays even when the node is null.
void SkillBulletController::HiddenBulletEffect(const std::string& soundName,
                                               const std::string& effectName,
                                               const std::string& attachName,
                                               const Ref<SceneObject>& node) {
  if (!soundName.empty()) PlaySound(soundName);
  if (node) PlayHitEffect(effectName, node->FindDescendant(attachName));
}

void SkillBulletController::PlayHitEffect(const std::string& effectName,
                                          const Ref<SceneObject>& node) {
  if (!node) return;
  // The effect is given no node and only takes over the position, so it does not follow the node
  // afterwards.
  if (const Ref<SceneObject> effect = TimedEffect::Show(effectName, {}))
    effect->SetPosition(node->position());
}

void SkillBulletController::PlayFlySound() { Debris::Sound(flySounds); }

void SkillBulletController::Explode(std::optional<Vec3> force) {
  // A clip event and a direct call may both ask for the explosion; the flag lets the first through
  // alone.
  if (std::exchange(mHasExploded, true)) return;
  Debris::SoundOneOf(splashSounds);
  if (partsOuterRoot) partsOuterRoot->SetActive(false);
  if (!partsInnerRoot) return;
  partsInnerRoot->SetActive(true);
  // A given force passes on its direction and its length, so (0, 3, 4) bursts with 5. Without one,
  // the direction is zero and defaultExplosionForce sets the strength.
  Debris::Burst(partsInnerRoot->children(), targetObj ? *targetObj->m_trans : *object(),
                partsInnerRoot->up(), force.value_or(Vec3()),
                force ? force->length() : defaultExplosionForce);
}

float SkillBulletController::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  EventBus::Broadcast(kCheckMatchEndEvent);
  return 0;
}
