// The machine gun, which fires in bursts for as long as it is aimed.
#include "game/services/contrast_test.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/shooter/shooter.h"

namespace {

using pellam::ContrastTest;

// Fires bursts by two routes, one for dragging and an automatic one driven by the crosshair or a
// button. Each route has its own cooldown timer, but both count bullets in bulletCounter and fire
// through FireBurstBullet, which starts a task for the bullet and sets the timer it was given. The
// automatic route checks the crosshair before it tries to fire, so it uses the newest canFire.
constexpr float checkCrossHairStep = 0.05f;
constexpr bool kFiresByButton = ContrastTest::touchBtnShoot || ContrastTest::hengTouchBtnShoot;

}  // namespace

bool Shooter::burstHasRoom() const {
  return bulletCounter < armCtrl->bulletsInOneShoot || armCtrl->bulletsInOneShoot == 1;
}

// In a burst of 3, the first two bullets set oneBulletShootDelay, and the third clears the counter
// and sets shootingDelay. In a burst of 1, each bullet does what the third does here.
void Shooter::FireBurstBullet(const ShootResult_Raycast& sr, float& cooldown) {
  StartTask(Fire_Machinegun(sr));
  cooldown = armCtrl->oneBulletShootDelay;
  if (++bulletCounter < armCtrl->bulletsInOneShoot) return;
  bulletCounter = 0;
  cooldown = armCtrl->shootingDelay;
}

void Shooter::MachinegunDragFire() {
  cooldownTimer -= Time::delta();
  if (cooldownTimer >= 0 || !burstHasRoom()) return;
  if (IsTouchScreenShoot()) return FireBurstBullet(AimThroughPassable(), cooldownTimer);

  // Any other gun holds its fire until a target is under the crosshair.
  const ShootResult_Raycast check = CheckHitTarget(sightLine());
  if (check.hited) return FireBurstBullet(check, cooldownTimer);
  // Without a target the next check waits as long as the next bullet would, and bulletCounter
  // keeps its value, so the burst goes on from there.
  cooldownTimer = armCtrl->oneBulletShootDelay;
  aimCtrl->ResetRecoilVelocity();
  PlayBowAnimation(Bow_Anim::idle);
}

void Shooter::UpdateAutomaticFire() {
  if (checkCrossHair && ContrastTest::crossHairShoot) {
    checkCrossHairDeltaTime += Time::delta();
    if (checkCrossHairDeltaTime > checkCrossHairStep) {
      CheckCrossHairFire();
      checkCrossHairDeltaTime = 0;
    }
  }
  if ((canFire || kFiresByButton) && Holds(Global::WeaponType::Machinegun) &&
      _status == Shoot_Status::Aiming && !isStopShoot) {
    newCooldownTimer -= Time::delta();
    const bool wanted = ContrastTest::crossHairShoot || (kFiresByButton && btnCanFire);
    if (newCooldownTimer < 0 && wanted && burstHasRoom())
      FireBurstBullet(AimThroughPassable(), newCooldownTimer);
  }
  if (kFiresByButton && btnScreenInit && VisionOk() && mCurPlayer->mode == GameMode::Play &&
      !touchOverUI()) {
    // Clearing the flag makes the aim start once for each time it is set.
    btnScreenInit = false;
    SetStatusAimMachinegun();
  }
}

void Shooter::CheckCrossHairFire() {
  canFire = CheckHitTarget(sightLine()).hited;
  if (canFire) {
    SetStatusAimMachinegun();
    armCtrl->armView->Ready();
  } else {
    SetStatus(Shoot_Status::Loosing);
  }
  PlayBowAnimation(canFire ? Bow_Anim::pull : Bow_Anim::end);
}

void Shooter::PressFireBtn(bool press) {
  btnCanFire = press;
  if (!press) {
    PlayBowAnimation(Bow_Anim::end);
  } else if (mCurPlayer && mCurPlayer->gameType == GameType::TargetPractice) {
    PlayBowAnimation(Bow_Anim::pull);
  }
}

// Takes the result by value, because the caller's may be gone while this task waits between
// frames.
Task Shooter::Fire_Machinegun(ShootResult_Raycast sr) {
  bulletFlying = true;
  const ShootDataPtr data = NewShot(sr, armCtrl->bulletSpeed);
  data->hitDamage = data->baseDamage = armCtrl->currHitDamage;
  data->hitCrit = armCtrl->currCritRate;
  data->hitAccuracy = armCtrl->accuracyRate;

  // The gun kicks at once. The walk is over before the projectile leaves.
  PostFire(data);
  co_await WalkOverFrames(data);
  RecordShot(data);
}
