/*
 * Connects the attack event of the zombie clips with the skill that is waiting for it, and keeps
 * track of attack effects and sounds so that DestroyAll can end them.
 */
#include "game/creatures/monsters/skill_controller.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/creatures/scenery/timed_effect.h"
#include "game/targets/object/target_object.h"

REGISTER_COMPONENT(SkillController);

void SkillController::OnCreate() {
  EventBus::AddPermanent<>(MonsterAnimController::kReadyToAttackEvent,
                           Bind(&SkillController::OnZombieWalkToAttack));
}

void SkillController::OnZombieWalkToAttack() {
  if (!mMonster || mMonster->IsDead || mUpdateCheck || !mMonster->monster.AnimCtrl()) return;
  if (mMonster->monster.AnimCtrl()->mCurType != MonsterAnimController::MonsterAnimType::Move)
    return;
  // Moves the skill's request into mUpdateCheck and clears it, so one request serves one event.
  // While mUpdateCheck is set, the test above turns further events away.
  mUpdateCheck = std::exchange(isReadyToAttack, false);
}

void SkillController::PlayAttackEffect(const std::string& effectName, const Ref<SceneObject>& node,
                                       float duration) {
  // Drops entries that have become null, so the list does not grow with every attack.
  std::erase(mEffects, nullptr);
  mEffects.push_back(TimedEffect::Show(effectName, node, duration));
}

void SkillController::DestroyAll() {
  mUpdateCheck = false;
  for (const Ref<SceneObject>& effect : mEffects) Destroy(effect);
  for (const std::string& sound : mSounds) StopSound(sound);
}
