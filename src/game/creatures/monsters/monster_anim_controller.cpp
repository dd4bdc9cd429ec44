/*
 * Switches the monster between idle, walk, attack and death states and records the latest in
 * mCurType, which SkillController reads to tell whether the monster is walking. Clip events arrive
 * through the Skill...Evt methods, by name or over the event bus, and go on to the skill
 * controller while the monster lives. The walk's effect and sound are kept in fields until
 * StopMove ends them.
 */
#include "game/creatures/monsters/monster_anim_controller.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/creatures/monsters/skill_controller.h"
#include "game/creatures/scenery/timed_effect.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr char Anim_name_idle[] = "Idle";
constexpr char Anim_name_walk[] = "Walk";
constexpr char Anim_name_death[] = "Death";
constexpr float kLatestWalkStart = 0.5f;

}  // namespace

REGISTER_COMPONENT(MonsterAnimController);

void MonsterAnimController::Describe(Type<MonsterAnimController>& type) {
  type.Field("mAnimator", &MonsterAnimController::mAnimator)
      .Method("SkillEffectEvt", &MonsterAnimController::SkillEffectEvt)
      .Method("SkillSoundEvt", &MonsterAnimController::SkillSoundEvt)
      .Method("SkillAttackEvt", &MonsterAnimController::SkillAttackEvt);
}

void MonsterAnimController::OnCreate() {
  if (!mAnimator) mAnimator = object()->ComponentInChildren<Animator>();
  // The event carries no argument to say whose clip sent it, so SkillAttackEvt can test only its
  // own monster.
  EventBus::AddPermanent<>(kEmitBulletEvent, Bind(&MonsterAnimController::SkillAttackEvt));
}

bool MonsterAnimController::IsMonsterAlive() const { return Monster && !Monster->IsDead; }

void MonsterAnimController::Play(std::string_view state) {
  if (mAnimator) mAnimator->Play(state, 0);
}

void MonsterAnimController::PlayIdle() {
  mCurType = MonsterAnimType::Idle;
  Play(Anim_name_idle);
}

// mCurType becomes Move even when there is no walk state and the answer is false.
bool MonsterAnimController::PlayMove() {
  mCurType = MonsterAnimType::Move;
  if (!mAnimator || !mAnimator->HasState(Anim_name_walk)) return false;
  const bool marchesInStep =
      Monster && (Monster->monster.monsterType() == Global::MonsterType::Zombie ||
                  Monster->monster.monsterType() == Global::MonsterType::ZombieBoss);
  // Both zombie types start the walk at 0; others start at a random offset up to 0.5, so that a
  // group does not step in unison.
  return mAnimator->Play(Anim_name_walk, marchesInStep ? 0 : Random::Range(0.0f, kLatestWalkStart));
}

void MonsterAnimController::PlayAttack(const std::string& animName) {
  // An empty name leaves mCurType as it was, so the monster still counts as idle or moving.
  if (!mAnimator || animName.empty()) return;
  mCurType = MonsterAnimType::Attack;
  Play(animName);
}

void MonsterAnimController::PlayDeath() {
  mCurType = MonsterAnimType::Death;
  Play(Anim_name_death);
  // A monster killed while paused has speed 0 and would freeze in the first frame of its death.
  // ResumeAction can't help, as it ignores the dead.
  if (mAnimator) mAnimator->speed = 1;
}

void MonsterAnimController::PauseAction() {
  // The test for a positive speed keeps a second pause from overwriting the saved speed with 0.
  if (mAnimator && mAnimator->speed > 0) mPreSpeed = std::exchange(mAnimator->speed, 0);
}

void MonsterAnimController::ResumeAction() {
  if (mAnimator && IsMonsterAlive()) mAnimator->speed = mPreSpeed;
}

void MonsterAnimController::PlayMoveEffect(const std::string& effectName,
                                           const Ref<SceneObject>& node) {
  if (node && !mMoveEffect) mMoveEffect = TimedEffect::Attach(effectName, node);
}

void MonsterAnimController::PlayAnimSound(const std::string& soundName) {
  // A sound that is already playing is not remembered either, so StopMove leaves it to whoever
  // started it.
  if (soundName.empty() || Orv::Sound::SoundManager::Instance().IsPlaying(soundName)) return;
  mMoveSoundName = soundName;
  PlaySound(soundName);
}

void MonsterAnimController::StopMove() {
  // Emptying the field lets PlayMoveEffect attach a new effect on the next walk.
  Destroy(std::exchange(mMoveEffect, nullptr));
  if (!mMoveSoundName.empty()) StopSound(std::exchange(mMoveSoundName, ""));
}

void MonsterAnimController::SkillEffectEvt(const std::string& effectName) {
  if (!IsMonsterAlive() || effectName.empty() || !Monster->monster.SkillCtrl()) return;
  Monster->monster.SkillCtrl()->PlaySkillEffect(effectName);
}

void MonsterAnimController::SkillSoundEvt(const std::string& soundName) {
  if (!IsMonsterAlive() || soundName.empty()) return;
  // Without a skill controller the sound is treated as the walk's, and StopMove will end it.
  Monster->monster.SkillCtrl() ? Monster->monster.SkillCtrl()->PlaySkillSound(soundName)
                               : PlayAnimSound(soundName);
}

void MonsterAnimController::SkillAttackEvt() {
  if (IsMonsterAlive() && Monster->monster.SkillCtrl()) Monster->monster.SkillCtrl()->EmitBullet();
}
