/*
 * Runs a gas cloud that lasts as long as its particles. InitData starts the sound and the effect
 * and schedules the end of both objects; Update then searches with FindMonster and passes the buff
 * to the target's BuffMgr.
 */
#include "game/creatures/buffs/n2_controller.h"

#include "game/creatures/buffs/buff_manager.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/debris.h"

namespace {

constexpr float kBuffSeconds = 1;

}  // namespace

REGISTER_COMPONENT(N2Controller);

void N2Controller::Describe(Type<N2Controller>& type) {
  type.Field("cloudEffect", &N2Controller::cloudEffect).Field("gasSound", &N2Controller::gasSound);
}

void N2Controller::InitData(const Ref<TargetManager>& targetMgr, float radius, int buffID,
                            int round) {
  mTargetMgr = targetMgr;
  mAttackRadius = radius;
  mTrigerBuffID = buffID;
  mRound = round;
  mLastUpdate = Time::real();
  Debris::Sound(gasSound);

  const Ref<SceneObject> cloud = Instantiate(cloudEffect, object()->position(), Quat());
  const float seconds = Debris::PlayParticles(cloud);
  Destroy(cloud, seconds);
  Destroy(object(), seconds);
}

bool N2Controller::FindMonster() {
  mTarget = nullptr;
  // Starting from the radius makes it the limit of the search. An enemy exactly on it counts, and
  // of two at the same distance the later in the list wins.
  float nearest = mAttackRadius;
  for (const Ref<TargetObject>& enemy : mTargetMgr->GetRemainEnemyList(mRound)) {
    const float distance = Distance(enemy->getWorldPos(), object()->position());
    if (distance > nearest || enemy->IsDead) continue;
    nearest = distance;
    mTarget = enemy;
  }
  return static_cast<bool>(mTarget);
}

void N2Controller::Update() {
  // Does nothing until InitData has set the manager, and the first buff comes over a second after
  // that.
  if (!mTargetMgr || Time::real() - mLastUpdate <= kBuffSeconds) return;
  mLastUpdate = Time::real();
  // With an attack of 0, the buff's percentage of the hit adds nothing to its ticks.
  if (FindMonster() && mTarget->BuffMgr) mTarget->BuffMgr->AddBuff(mTrigerBuffID, 0);
}
