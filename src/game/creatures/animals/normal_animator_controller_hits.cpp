// The hits and the death that a target hands to its animal.

#include "game/app/app.h"
#include "game/creatures/animals/normal_animator_controller.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/small_behaviours.h"

namespace {

constexpr float kCorpseSeconds = 10;
// A trigger on this layer stays behind, to startle the animals that come by.
constexpr int kLateTriggerLayer = 22;

void EndAlarm() {
  StopSound(Tarsk::GlobalConstans::Loud_Beepy_Alarm);
  BattleDataSource::Send(Tarsk::GlobalConstans::UIMessageContent::CloseDANGERActive);
}

}  // namespace

// Takes one of two ways. With a ragdoll and a shot result, physics flinches the bone nearest the
// hit point; otherwise the animator plays a hit clip aimed by direction. Both ways return 0.
float NormalAnimatorController::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                                    Vec2 direction) {
  if (normalBehavior->ragdollManagerGen && sr) {
    normalBehavior->RagdollManagerHit(sr->hitRealPos, sr->hitNormal,
                                      targetObj->m_targetData->hitPower);
  } else {
    normalBehavior->Hit(direction.x, direction.y);
  }
  return 0;
}

float NormalAnimatorController::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  s_workCoro.Stop();
  // Without this, a flinch still under way would end after the death and set the corpse running
  // again through EndRagdollHit.
  normalBehavior->CancelRagdollHit();
  // Resets the agent's path, so it comes before the agent is disabled.
  normalBehavior->StopNavWork();
  if (normalBehavior->navMeshAgent) normalBehavior->navMeshAgent->SetEnabled(false);
  normalBehavior->StopAudio();
  if (normalBehavior->ragdollManagerGen || attackingTarget == this) EndAlarm();
  // After the alarm's end, as a follower may start it anew.
  if (normalBehavior->IsBoss()) normalBehavior->InformBrother();
  RemoveCollider();
  normalBehavior->ScareAll();

  if (normalBehavior->ragdollManagerGen) {
    FallAsRagdoll(sr ? sr->hitRealPos : object()->position(), sr ? sr->hitNormal : Vec3());
  } else {
    // Without a ragdoll the death clip leads to Sink; with one, the end of the ragdoll's time
    // does.
    Death(BindWeak(&NormalAnimatorController::Sink));
  }
  return kCorpseSeconds;
}

void NormalAnimatorController::RemoveCollider() {
  if (!targetObj->targetCtrl) return;
  auto& colliders = targetObj->targetCtrl->colliders;
  for (const auto& [collider, score] : colliders) {
    // Only parts scoring below 1 are taken away: a part at 0.5 goes, one at 1 stays for the
    // corpse.
    if (score >= 1 || !collider) continue;
    if (collider->object()->layer() == kLateTriggerLayer) {
      collider->object()->GetOrAddComponent<DeathLaterTriggerScript>();
    } else {
      collider->object()->SetActive(false);
    }
  }
  // Erased after the loop, since erasing inside it would invalidate the iteration.
  std::erase_if(colliders, [](const pellam::TargetColliderEntity& each) { return each.score < 1; });
}

void NormalAnimatorController::FallAsRagdoll(Vec3 point, Vec3 shotDirection) {
  const pellam::TargetDataDefine& row = *targetObj->m_targetData;
  const bool running = s_moveSpeed > kRunningBlend;
  Vec3 direction = shotDirection;
  if (running) {
    // A running animal is thrown along its own heading, turned a little to either side at random,
    // and the shot's direction is dropped.
    constexpr float kSpread = Tarsk::GlobalConstans::RunGlobalPowerDirectionOffsetX;
    direction = object()->forward() + object()->right() * Random::Range(-kSpread, kSpread);
  } else if (!targetObj->HoneyAttackDead) {
    // Adds lift to the shot's direction. With no shot result that direction is zero, so the lift
    // is all that pushes.
    direction += object()->up() * row.deadGlobalDirY;
  }
  normalBehavior->RagdollManagerDeath(point, direction, row.deadPower,
                                      running ? row.runDeadGlobalPower : row.deadGlobalPower,
                                      BindWeak(&NormalAnimatorController::Sink));
}

void NormalAnimatorController::Sink() {
  // Ends an earlier sinking, so that two tweens never pull at the same object.
  s_ltDescr.Kill();
  normalBehavior->startSink = true;
  const Vec3 below = object()->position() + Vec3::Down() * m_deathMoveDis;
  s_ltDescr = Tween::Move(object(), below, m_deathMoveTime).OnComplete(BindWeak([this] {
    object()->SetActive(false);
    // The target may have gone while the tween ran.
    if (targetObj) targetObj->RemoveMessenger();
  }));
}
