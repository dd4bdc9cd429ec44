/*
 * Plays what a target shows and sounds like: its hit and death animation, the control clip that
 * moves it, its effects, and the arrows stuck in it. PlayAnimation goes to aniPlayer when there is
 * one and otherwise to the model's own clips. The control clip begins in StartControlAnimation, at
 * once or after a delay; resuming it and changing its speed go through SetControlSpeed, which does
 * nothing until animPlayed is set. A pause therefore has to hold the delayed start and the
 * controller's timer as well as the clip.
 */
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/app/tasks/rig_async_task.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/port/target_bars.h"
#include "game/battle/state/player_info.h"
#include "game/shooting/effects/arrow_scar.h"
#include "game/shooting/effects/delay_disable.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "game/targets/shadows/target_renderers.h"
#include "game/targets/special/falling_targets.h"
#include "game/targets/special/time_bomb.h"

namespace {

// A shorter start delay counts as none.
constexpr float kLeastStartDelay = 0.01f;
// The pistol's bullets are seen to arrive this much later than they hit.
constexpr float kPistolDelay = 0.25f;
constexpr float kSecondsBetweenHitSounds = 0.12f;
constexpr float kSparkSeconds = 1.3f;
constexpr float kSparkBlinkSeconds = 0.1f;

// Clears the flags of a target's animator once they have had their effect.
class TargetBaseAnimatorManager : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo& state) override {
    if (state.IsName("Admission")) animator.SetBool("PlayAdmission", false);
    if (state.IsName("HitBack")) animator.SetBool("PlayHitBack", false);
    if (state.state == state.controller->startState) {
      animator.SetInt("HitCount", 0);
      animator.SetBool("PlayHitBack", false);
    }
  }
};

void PlayClip(const Asset<AudioClip>& clip) {
  if (clip) Orv::Sound::SoundManager::Instance().PlayClip(clip);
}

void ShowAt(const Ref<SceneObject>& effect, Vec3 pos) {
  if (!effect) return;
  effect->SetPosition(pos);
  effect->SetActive(true);
  if (const auto timed = effect->GetComponent<DelayDisable>()) {
    timed->SetEnabled(true);
    timed->PlayEff(pos);
  }
}

}  // namespace

REGISTER_STATE_BEHAVIOUR(TargetBaseAnimatorManager);

float TargetObject::PlayAnimation(TargetObjAniState anim, Vec2 direction, const ShootResultPtr& sr,
                                  const ShootDataPtr& data, int life) {
  if (anim == TargetObjAniState::hit) {
    // Is answers false without a controller, so targetCtrl is tested first; otherwise the negated
    // test would pass for a target that has none.
    if (targetCtrl && !Is(ObstacleType::None) && roleHaemalStrandCtrl) {
      roleHaemalStrandCtrl->OnBeingHit(m_life);
    }
    // These flinch by their own clip, on top of what their player does.
    if (aniPlayer && (Is(ObstacleType::CSMonster) || aniPlayer.As<FeituDropArmController>())) {
      PlayOwnClip(anim);
    }
  }
  return aniPlayer ? aniPlayer->PlayAnimation(anim, direction, sr, data, life) : PlayOwnClip(anim);
}

// With the pistol the clip is put off by 0.25 seconds and the answer is 0, so the caller does not
// learn its length. Without a manager or a player it plays at once.
float TargetObject::PlayOwnClip(TargetObjAniState anim) {
  if (!m_aniHitDeath) return 0;
  if (!pistolInUse()) return PlayOwnClipNow(anim);
  pellam::Game::DelayedCall(BindWeak(&TargetObject::PlayOwnClipNow, anim), kPistolDelay);
  return 0;
}

float TargetObject::PlayOwnClipNow(TargetObjAniState anim) {
  if (anim == TargetObjAniState::hit && bWaitWhenHited) IsWait = true;
  // Only a named clip plays: an idle board must not start with its hit.
  if (!KilnAnimUtility::HasClip(m_aniHitDeath, EnumName(anim))) return 0;
  return KilnAnimUtility::SafePlay(m_aniHitDeath, EnumName(anim));
}

bool TargetObject::pistolInUse() const {
  const Ref<PlayerInfo> player = mTargetMgr ? mTargetMgr->player() : nullptr;
  return player && player->tempWeaponType == Constants::TemporaryWeaponType::Pistol;
}

std::string TargetObject::ClipNameOf(std::string_view fileName) {
  // A file named deer@walk#run gives run, and a name without either mark comes back whole.
  return SplitAny(fileName, "@#").back();
}

std::string TargetObject::getCtrlAnimName() const {
  if (!m_aniEventCtrl) return {};
  const std::string& file = m_targetData->CtrlAniFileName;
  return ClipNameOf(KilnUtils::isNullOrEmprty(file) ? m_aniEventCtrl->defaultClip() : file);
}

float TargetObject::GetAniLenth() const {
  const std::string name = getCtrlAnimName();
  // A missing Animation also gives an empty name, so m_aniEventCtrl is not null where it is used
  // here.
  return name.empty() ? 0 : m_aniEventCtrl->Length(name);
}

void TargetObject::StartControlAnimation() {
  const std::string name = getCtrlAnimName();
  if (KilnUtils::isNullOrEmprty(name)) return;

  if (std::exchange(animFirstPlay, false)) {
    KilnAnimUtility::ResetPlay(m_aniEventCtrl, name);
    const float delay = m_targetData->CtrlAniStartDelay;
    // A delay of 0.005 starts the clip at once; with 0.5 it is paused where it was reset, and the
    // delayed call starts it.
    if (math::Abs(delay) < kLeastStartDelay) {
      AniEventCtrlPlay();
    } else {
      KilnAnimUtility::SafePause(m_aniEventCtrl);
      m_ctrlDelayCall = Tween::DelayedCall(delay, BindWeak(&TargetObject::AniEventCtrlPlay));
    }
  } else {
    // Later activations go on from where the clip stands, except with RebornNextRound, which
    // rewinds it. If the start delay is still running, SetControlSpeed changes nothing and the
    // resumed call starts the clip.
    if (Has(TargetAttribs::RebornNextRound)) KilnAnimUtility::ResetPlay(m_aniEventCtrl, name);
    m_ctrlDelayCall.Resume();
    SetControlSpeed(1);
  }
  if (Is(ObstacleType::Woman) && aniPlayer && aniPlayer->IsAnimPause()) {
    aniPlayer->PauseAnimation(animSpeedRatio);
  }
}

void TargetObject::AniEventCtrlPlay() {
  // Has to be set first, or SetControlSpeed would return without starting the clip.
  animPlayed = true;
  SetControlSpeed(1);
}

void TargetObject::SetControlSpeed(float factor) {
  // Keeps a clip that still waits for its start from moving early; a ratio changed meanwhile stays
  // in animSpeedRatio and applies at the start. A row speed of 2 at a ratio of 0.5 gives 1, and a
  // factor of 0 stops the clip.
  if (!animPlayed) return;
  KilnAnimUtility::SetSpeed(m_aniEventCtrl, getCtrlAnimName(),
                            m_targetData->CtrlAniSpeed * animSpeedRatio * factor);
}

void TargetObject::HoldDelayedStart(bool held) {
  if (held) {
    m_ctrlDelayCall.Pause();
  } else {
    m_ctrlDelayCall.Resume();
  }
}

void TargetObject::StopAnimation() {
  if (aniPlayer && aniPlayer->StopAnimation()) return;
  KilnAnimUtility::SafeStop(m_aniHitDeath);
  KilnAnimUtility::SafeStop(m_aniEventCtrl);
}

void TargetObject::PauseAnimation() {
  // The flag and the timer come before the player is asked, since a player that returns true ends
  // the call early and the timer must be held in that case too.
  animHeld = true;
  if (targetCtrl) targetCtrl->HoldTimer(true);
  if (aniPlayer && aniPlayer->PauseAnimation()) return;
  KilnAnimUtility::SafePause(m_aniEventCtrl);
  HoldDelayedStart(true);
}

void TargetObject::ResumeAnimation() {
  if (!std::exchange(animHeld, false)) return;
  if (targetCtrl) targetCtrl->HoldTimer(false);
  // The timer is let go even for a dead target, but its clips stay held.
  if (IsDead) return;
  SetControlSpeed(1);
  HoldDelayedStart(false);
  if (aniPlayer) aniPlayer->PauseAnimation(animSpeedRatio);
}

void TargetObject::ChangeAnimationSpeed(float ratio) {
  // Stored first because SetControlSpeed reads it. The timer is not rescaled here; that is left to
  // ChangeDestoryDelay.
  animSpeedRatio = ratio;
  SetControlSpeed(1);
  if (Is(ObstacleType::Woman) && aniPlayer) aniPlayer->PauseAnimation(animSpeedRatio);
}

void TargetObject::ChangeDestoryDelay() {
  if (!targetCtrl) return;
  targetCtrl->OnSpeedChanged(animSpeedRatio, originalDestroyTime, m_targetData->CtrlAniStartDelay);
}

void TargetObject::SetAniPauseOrStart(float pauseFacto) {
  SetControlSpeed(pauseFacto);
  HoldDelayedStart(pauseFacto == 0);
  if (aniPlayer.As<TimeBombTarget>()) aniPlayer->PauseAnimation(animSpeedRatio * pauseFacto);
}

void TargetObject::PauseDelayTarget(bool isPause) {
  HoldDelayedStart(isPause);
  // ArmAutoDestroy reads the same flag and does not arm the timer again while it is on.
  if (targetCtrl) targetCtrl->destoryTimerEnable = !isPause;
}

void TargetObject::playEffect(TargetEffStatus status, Vec3 pos, int scoreIdx, int sequnce) {
  for (const Asset<AudioClip>& clip : audioPool.getTargetEffect(status)) PlayClip(clip);

  // The two statuses complete each other: HitBase adds one random Hit sound, and Hit adds the
  // HitBase sound for its ring. Later hits of a shot are spread out, so the one with sequence 3
  // adds its ring sound 0.36 seconds late.
  if (status == TargetEffStatus::HitBase) {
    PlayClip(audioPool.getRandomTargetEffect(TargetEffStatus::Hit));
  } else if (status == TargetEffStatus::Hit) {
    const Asset<AudioClip> clip = audioPool.getTargetEffect(TargetEffStatus::HitBase, scoreIdx);
    if (clip && sequnce > 0) {
      Orv::Util::RigAsyncTask::QueueOnMainThread(
          Detached([](auto clip) { PlayClip(clip); }, clip),
          static_cast<float>(sequnce) * kSecondsBetweenHitSounds);
    } else {
      PlayClip(clip);
    }
  }

  // A hit shows the one effect of its ring, while other statuses show their whole list.
  if (status == TargetEffStatus::Hit || status == TargetEffStatus::HitBase) {
    ShowAt(fxPool.getHitFx(scoreIdx), pos);
  } else {
    for (const Ref<SceneObject>& effect : fxPool.getFxList(status)) ShowAt(effect, pos);
  }
}

void TargetObject::attachArrow(const Ref<ArrowObject>& arrowObj, const Ref<Collider>& collider) {
  if (!arrowObj) return;
  const Ref<SceneObject> root = m_transArrowRoot ? m_transArrowRoot : m_trans;
  arrowObj->object()->SetParent(collider ? collider->object() : root);
  if (arrowObj->scar) arrowObj->scar->ChangeChildLayer();
}

void TargetObject::sparkleOnCollision(const Ref<ArrowObject>& arrow, int hitScoreIndex) {
  // The Spark node is looked up under the arrow's parent, so attachArrow has to run first; an
  // arrow without a parent gives no spark.
  if (!isRealTarget || !arrow || !arrow->object()->parent()) return;
  if (const Ref<SceneObject> node = arrow->object()->parent()->Find("Spark")) {
    arrow->StartTask(spark(node));
  }
}

Task TargetObject::spark(Ref<SceneObject> trans) {
  trans->SetActive(true);
  co_await NextFrame();
  const float start = Time::real();
  // The node can be destroyed during a wait, so it is tested again after each one. A pass takes
  // about 0.2 seconds, which allows some seven blinks in 1.3, and the last one leaves the node
  // off.
  while (trans && Time::real() - start < kSparkSeconds) {
    trans->SetActive(true);
    co_await RealSeconds(kSparkBlinkSeconds);
    if (trans) trans->SetActive(false);
    co_await RealSeconds(kSparkBlinkSeconds);
  }
}

void TargetObject::PlayFlashAni() {
  const auto gather = m_objShape ? m_objShape->GetComponent<TargetRendererGather>() : nullptr;
  if (gather) gather->playFlashAni = true;
}
