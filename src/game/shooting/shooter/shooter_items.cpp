// The two weapons that a level item lends for one shot: the pistol and the grenade.
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/app/sound/sound_manager.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/shot_host.h"
#include "game/services/contrast_test.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/shooting/shooter/shooter.h"
#include "game/shooting/shot/passable_targets.h"
#include "game/shooting/shot/shot_tracer.h"
#include "game/targets/manager/target_manager.h"

namespace {

// Fires a pistol shot in two passes: PistolFire first traces every bullet against the targets and
// fills the shot dictionary, and then PistolBowShootAnim asks for one arrow for each bullet in it.
// The dictionary's keys tie the passes together, since they run from 0 in firing order and
// launchArrowIndex counts through the same numbers. The grenade skips all this and hands its shot
// to the arm controller.
constexpr float kPistolRange = 1000;
// The tangent of one degree.
constexpr float kPistolSpread = 0.017455066f;

}  // namespace

// Spreads the trace over up to three frames. With 10 steps, third is 4, so it waits after the
// steps numbered 4 and 8, which leaves one step for the last frame. A trace that has finished
// returns without another wait.
Task Shooter::WalkOverFrames(ShootDataPtr data) {
  ShotTracer tracer = NewTracer(data);
  const int third = tracer.stepCount() / 3 + 1;
  for (int step = 0; !tracer.finished(); ++step) {
    tracer.Step();
    if (tracer.finished()) break;
    if (step == third || step == 2 * third) co_await NextFrame();
  }
}

Vec3 Shooter::PistolPreTargetRaycast() const {
  const Ray sight = sightLine();
  const auto hit = Physics::Raycast(sight, kPistolRange, Physics::kDefaultLayers, Triggers::Ignore);
  return hit ? hit->point : sight.PointAt(kPistolRange);
}

std::vector<ShootDataPtr> Shooter::AimPistol(Vec3 fireStartPos) {
  // Covers both the sight ray and the roughlyGetTarget calls. All bullets are aimed before this
  // function returns, so the collision is back on before PistolFire first waits for a frame.
  const PassableTargets passable(targetMgr(), mCurPlayer->curRound);
  const Vec3 aimed = PistolPreTargetRaycast();
  // At 100 units the stray reaches about 1.75 units either way. Only the bullets after the first
  // get it, on the world's x and y.
  const float spread = Distance(fireStartPos, aimed) * kPistolSpread;
  std::vector<ShootDataPtr> bullets;
  for (int index = 0; index < std::max(armCtrl->bulletsInOneShoot, 1); ++index) {
    const Vec3 stray =
        index == 0 ? Vec3()
                   : Vec3{Random::Range(-spread, spread), Random::Range(-spread, spread), 0};
    bullets.push_back(NewShot(roughlyGetTarget(fireStartPos, aimed + stray - fireStartPos),
                              armCtrl->bulletSpeed));
  }
  return bullets;
}

Task Shooter::PistolFire(Vec3 fireStartPos) {
  mCurPlayer->curShootDataDict.clear();
  HandOverPistolShots();
  bulletFlying = true;
  int index = 0;
  for (const ShootDataPtr& bullet : AimPistol(fireStartPos)) {
    co_await WalkOverFrames(bullet);
    if (index == 0) RecordShot(bullet);
    mCurPlayer->curShootDataDict[index++] = bullet;
    HandOverPistolShots();
  }
  PistolPostFire();
}

void Shooter::HandOverPistolShots() {
  if (const Ref<Referee> battle = referee()) battle->TakePistolShots(mCurPlayer->curShootDataDict);
}

void Shooter::PistolPostFire() {
  StartTask(PistolBowShootAnim());
  if (!pellam::ContrastTest::fastShooting && Holds(Global::WeaponType::Riflt))
    targetMgr()->PauseRoundAnim(mCurPlayer->curRound);
  if (const Ref<ShotHost> view = levelHost()) view->UseItemReduceAttackRange();
}

Task Shooter::PistolBowShootAnim() {
  // The copy fixes the number of arrows for this shot, whatever happens to the dictionary during
  // the waits.
  const std::map<int, ShootDataPtr> bullets = mCurPlayer->curShootDataDict;
  const float interval = armCtrl->oneBulletShootDelay;
  armCtrl->OnShootGo(*mCurPlayer->curShoot(), aimCtrl);
  const bool hit =
      std::ranges::any_of(bullets, [](const auto& entry) { return entry.second->getHited(); });
  PlayBowAnimation(hit ? Bow_Anim::hit : Bow_Anim::shoot);
  if (armCtrl->emissionSound)
    Orv::Sound::SoundManager::Instance().PlayClip(armCtrl->emissionSound->clip);

  launchArrowIndex = 0;
  for (int bullet = 0; bullet < std::ssize(bullets) && arrowManager; ++bullet) {
    arrowManager->getArrow(BindWeak(&Shooter::ArrowLoadedSuccess));
    co_await Seconds(interval);
    // The manager remembers only its latest request.
    co_await Until([&] { return launchArrowIndex > bullet; });
  }
}

void Shooter::ArrowLoadedSuccess(Ref<ArrowObject> arrow) {
  Nock(arrow->object());
  // The index moves on even when no bullet is found, because PistolBowShootAnim waits for it
  // before it asks for the next arrow.
  const auto bullet = mCurPlayer->curShootDataDict.find(launchArrowIndex++);
  if (bullet == mCurPlayer->curShootDataDict.end()) return;
  targetMgr()->PauseRoundAnim(mCurPlayer->curRound);
  if (arrow->arrowTail) arrow->arrowTail->SetActive(true);
  Launch(arrow, bullet->second);
  if (armCtrl) armCtrl->SpawnBullet();
}

void Shooter::GrenadeFire() {
  bulletFlying = true;
  mCurPlayer->ArrowSpeedFactor = armCtrl->bulletSpeed;
  targetMgr()->PauseRoundAnim(mCurPlayer->curRound);
  armCtrl->PlayFireSound();
  armCtrl->GrenadeShootGo();
}
