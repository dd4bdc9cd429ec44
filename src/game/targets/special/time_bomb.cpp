/*
 * Runs a bomb that counts down, shows the time left and explodes once, when the time is up or when
 * a shot kills it. Both ways meet in Crushing, which hides the intact parts, throws the chunks
 * and, if DestroyAftertime is set, schedules Destroy; that removes the target and may start the
 * next round. Pausing sets isStop, which halts both countdown and display. The warning sign works
 * apart from the bomb: OnInit gives it a target to follow and OnExplode removes it.
 */
#include "game/targets/special/time_bomb.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/app.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/battle/port/referee.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/special/debris.h"

REGISTER_COMPONENT(TimeBombTarget);
REGISTER_COMPONENT(BlastingPromptCtrl);

namespace {

constexpr float kDangerSeconds = 3;
constexpr Color kDangerColor{1, 0, 0, 1};
constexpr float kPromptDelay = 0.5f;
constexpr Vec3 kPromptLift{0, 0.5f, 0};

}  // namespace

void TimeBombTarget::Describe(Type<TimeBombTarget>& type) {
  type.Field("Chunks", &TimeBombTarget::Chunks)
      .Field("HidingObjs", &TimeBombTarget::HidingObjs)
      .Field("ExplosionForce", &TimeBombTarget::ExplosionForce)
      .Field("ChunksRotation", &TimeBombTarget::ChunksRotation)
      .Field("DestroyAftertime", &TimeBombTarget::DestroyAftertime)
      .Field("time", &TimeBombTarget::time)
      .Field("FX", &TimeBombTarget::FX)
      .Field("AutoDestroy", &TimeBombTarget::AutoDestroy)
      .Field("AutoDestTime", &TimeBombTarget::AutoDestTime)
      .Field("TimeText", &TimeBombTarget::TimeText)
      .Field("clock", &TimeBombTarget::clock)
      .Field("bombPars", &TimeBombTarget::bombPars);
}

std::string TimeBombTarget::FormatTime(float seconds) {
  // The last frame can carry the countdown below 0, which is shown as 00:00.
  const float left = math::Max(seconds, 0);
  const float whole = std::floor(left);
  // Seconds are not split into minutes: 75.25 gives "75:25".
  return Format("{0:D2}:{1:D2}", math::ToInt(whole), math::ToInt((left - whole) * 100));
}

bool TimeBombTarget::PauseAnimation(float factor) {
  // Only a factor of 0 stops the countdown. With 0.5 it runs at full speed, and a stopped one
  // resumes.
  isStop = factor == 0;
  return false;
}

float TimeBombTarget::idle() {
  isStop = false;
  return 0;
}

float TimeBombTarget::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                          Vec2 direction) {
  KilnAnimUtility::SafePlay(GetComponent<Animation>(), "hit");
  return 0;
}

float TimeBombTarget::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Crushing();
  // The same number of seconds that Crushing waits before Destroy.
  return time;
}

// Exactly 3 seconds left is not yet danger, 2.9 is.
bool TimeBombTarget::IsDanGer() const { return AutoDestTime < kDangerSeconds; }

void TimeBombTarget::Start() {
  mAudioSource = Debris::Detune(*object());
  Debris::SetAllActive(HidingObjs, true);
}

void TimeBombTarget::Update() {
  if (isStop) return;
  if (AutoDestroy) {
    AutoDestTime -= Time::delta();
    if (AutoDestTime <= 0) Crushing();
  }
  ShowTime();
}

void TimeBombTarget::ShowTime() {
  if (!TimeText) return;
  TimeText->SetText(FormatTime(AutoDestTime));
  if (!IsDanGer()) return;
  TimeText->SetColor(kDangerColor);
  if (clock) clock->SetColor(kDangerColor);
}

void TimeBombTarget::Crushing() {
  // A bullet may still be on its way when the countdown ends.
  if (std::exchange(hasExploded, true)) return;
  // Update goes on running after the explosion; with this cleared, AutoDestTime stays where it
  // was.
  AutoDestroy = false;
  Debris::SetAllActive(HidingObjs, false);
  Debris::Vanish(*object());
  if (FX) FX->SetActive(true);
  Debris::Sound(mAudioSource);
  PlaySound("BOMB_IN_BARREL");
  for (const Ref<ParticleSystem>& system : bombPars) Debris::PlayParticles(system->object());

  const Ref<TargetObject> carrier = targetObj ? targetObj->FatherObj : nullptr;
  // The chunks of a carried bomb fly along the axes of its carrier, those of a free one along its
  // own.
  ThrowChunks(carrier && carrier->m_trans ? *carrier->m_trans : *object());
  // Detached, the bomb's transform no longer moves with the carrier.
  if (carrier) targetObj->m_trans->SetParent({});
  if (DestroyAftertime) CallAfter(time, Bind(&TimeBombTarget::Destroy));
}

void TimeBombTarget::ThrowChunks(const SceneObject& frame) {
  for (const Ref<SceneObject>& chunk : Chunks) {
    const Ref<RigidBody> body = Debris::Release(chunk);
    // A chunk for which Release yields no body gets neither push nor spin.
    if (!body) continue;
    body->AddForce(Debris::kLow.Draw(frame.up(), frame.forward(), frame.right()) * ExplosionForce);
    Debris::Twist(*body, frame.up(), ChunksRotation);
    Debris::Twist(*body, frame.right(), ChunksRotation);
  }
}

void TimeBombTarget::Destroy() {
  object()->SetActive(false);
  if (!targetObj) return;
  // The shot that killed it has already moved the battle on.
  const bool wasShot = targetObj->IsDead;
  targetObj->DestroyTarget(true);
  const Ref<TargetManager> manager = targetObj->GetTargetMgr();
  // A bomb that ran out of time has no shot to move the battle on, so it asks for the next round
  // itself once checkRoundTarget agrees.
  if (!wasShot && manager->mediator && manager->checkRoundTarget(manager->curRound())) {
    manager->mediator->NextRoundStart(0);
  }
}

void BlastingPromptCtrl::Describe(Type<BlastingPromptCtrl>& type) {
  type.Field("mAni", &BlastingPromptCtrl::mAni).Field("goRoot", &BlastingPromptCtrl::goRoot);
}

void BlastingPromptCtrl::OnInit(const Ref<TargetObject>& target) {
  blastTrans = target->m_trans;
  // Until Enter runs half a second later, isEnter is false and Update leaves the sign where it is.
  CallAfter(kPromptDelay, Bind(&BlastingPromptCtrl::Enter));
}

void BlastingPromptCtrl::Enter() {
  if (!goRoot) return;
  isEnter = true;
  goRoot->SetActive(true);
  OnPlayTipAni();
}

void BlastingPromptCtrl::OnPlayTipAni() {
  mAni->Play("BlastingPromptEnterAni");
  // Queued, so the cycle clip begins only when the entrance clip has ended.
  mAni->PlayQueued("BlastingPromptCycleAni");
}

void BlastingPromptCtrl::OnExplode() {
  isEnter = false;
  Destroy(object());
}

void BlastingPromptCtrl::Update() {
  // Set anew each frame to follow a moving target: one at height 1.2 has its sign at 1.7.
  if (isEnter && blastTrans) object()->SetPosition(blastTrans->position() + kPromptLift);
}
