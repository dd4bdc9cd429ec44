// How the arms move, flash and sound.
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/input/input_helper.h"
#include "game/app/sound/sound_controller.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/battle/port/shot_host.h"
#include "game/services/contrast_test.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/arm/gun_parts.h"

namespace {

using enum Global::WeaponType;
namespace constants = Tarsk::GlobalConstans;

constexpr char kRestClip[] = "ShootingGiveup";
constexpr char kShowClip[] = "ShootingShow";
constexpr char kRunClip[] = "Run";
constexpr char kCasingSound[] = "casing_45mm";
constexpr float kBriskSpeed = 1.5f;
constexpr float kShowDelay = 0.5f;

// Seconds from the start of a movement to the sound of the action, and to that of the casing.
constexpr float kRaiseActionDelay = 0.5f;
// Timings for WorkPump; the raise and the reload movement have their own.
constexpr float kPumpActionDelay = 0.4f;
constexpr float kCasingDelay = 1.5f;
constexpr float kReloadCasingDelay = 1;

void PlaySceneSound(std::string_view name, float delay = 0) {
  if (SoundController::instance) SoundController::instance->Play(name, delay);
}

}  // namespace

// Depends on the static hasScope, so the name follows the arm created last, even when asked
// through another.
std::string_view ArmController::SHOOTING_PREPARATION_ANIM_NAME() {
  return hasScope ? "ShootingPreparation" : "ShootingPreparationNoScope";
}

float ArmController::prepareAnimDuration() const {
  // Playing faster shortens the movement: a clip of 3 seconds at speed 1.5 takes 2. Without a clip
  // player the duration is 0.
  return _anim ? _anim->Length(SHOOTING_PREPARATION_ANIM_NAME()) / shootingPreparationSpeed : 0;
}

// Prefers the length of the animator's Ready clip and falls back on the plain clip when the view
// is absent or reports no length.
float ArmController::GetAnimReadyLen() const {
  const float length = armView ? armView->GetAnimLen("Ready") : 0;
  return length > 0 ? length : prepareAnimDuration();
}

float ArmController::PlayClip(std::string_view name, float speed) {
  // The speed is set on every play, so a clip that last ran backwards or faster starts again at
  // the speed asked for.
  KilnAnimUtility::SetSpeed(_anim, name, speed);
  return KilnAnimUtility::SafePlay(_anim, name);
}

void ArmController::Update() {
  // Brings a clip-driven arm back to rest once its last clip has ended. It waits for the weapon
  // show to finish, or the pause before the show would be filled with the rest clip.
  if (!hasAnimator() && _anim && _anim->enabled() && IsFinishShowGun && _isIdle &&
      !_anim->isPlaying())
    PlayClip(kRestClip);
}

// With an animator the sound waits until ArmView sees the Ready state, and playReloadAnim has no
// effect. With clips the movement starts at once, and the flag decides whether the pump is worked
// too.
void ArmController::OnShootingPrepared(bool playReloadAnim) {
  if (muzzleBulletEffect) muzzleBulletEffect->SetActive(false);
  _isIdle = false;
  if (hasAnimator())
    return armView->Ready(
        BindWeak(&ArmController::PlayReloadSound, kRaiseActionDelay, kCasingDelay));

  const float length = PlayClip(SHOOTING_PREPARATION_ANIM_NAME(), shootingPreparationSpeed);
  const Ref<ShotHost> view = mShooter->baseView;
  // Only a rifle in a level hosted by the view reports its preparation time.
  if (view && view->hostsLevel() && mShooter->mCurPlayer->weaponType() == Riflt)
    view->OnPrepareShoot(length / shootingPreparationSpeed);
  if (playReloadAnim) WorkPump();
}

// Raises the weapon and aims as soon as the Ready state is reached. ArmView runs the second
// callback before the first, so the aim is requested before the sound is scheduled. A clip-driven
// arm does nothing here.
void ArmController::AutoAim() {
  OnReday(BindWeak(&ArmController::PlayReloadSound, kRaiseActionDelay, kCasingDelay),
          BindWeak([this](const Ref<Animator>&, const std::string&) { OnAim(); }));
}

void ArmController::OnReday(Action<> onceCallback, pellam::ArmView::ReadyReached onFillAfterReady) {
  if (hasAnimator()) armView->Ready(std::move(onceCallback), std::move(onFillAfterReady));
}

void ArmController::OnAim() {
  if (hasAnimator()) armView->Aim();
}

void ArmController::Flash(const ShootData& data) {
  for (const Ref<SceneObject>& effect : {muzzleEffect, muzzleBulletEffect}) {
    if (!effect) continue;
    // The offset comes from the earned muzzle part and stays zero without one.
    effect->SetPosition(muzzleEffectPos->position() + muzzleOffsetPos);
    // The muzzle effect always turns towards the point of impact; the bullet effect does so only
    // for a shotgun.
    if (effect == muzzleEffect || data.weaponType == Shotgun)
      effect->LookAt(data.fireDirectDestPos);
    effect->SetActive(true);
    PlayParticles(effect);
  }
}

// Flashes first, whichever way the arm is driven. With clips, a shotgun works its pump once the
// fire clip has run. With the animator, a machine gun also throws its shell, applies recoil
// through aimCtrl and broadcasts the fire check here.
void ArmController::OnShootGo(const ShootData& data, const Ref<AimController>& aimCtrl) {
  Flash(data);
  if (!hasAnimator()) {
    const float length = PlayClip("ShootingFire", kBriskSpeed);
    if (data.weaponType == Shotgun) CallAfter(length, Bind(&ArmController::WorkPump));
    return;
  }
  armView->Fire();
  if (data.weaponType != Machinegun) return;
  SpawnBullet();
  aimCtrl->ShootWithRecoil();
  EventBus::Broadcast(kCheckFireAnim);
}

// Plays the fire movement alone, with no flash, shell or recoil.
void ArmController::GrenadeShootGo() {
  if (hasAnimator()) armView->Fire();
}

void ArmController::OnReload() {
  if (hasAnimator())
    armView->Reload(BindWeak(&ArmController::PlayReloadSound, 0.0f, kReloadCasingDelay));
}

// ArmView runs the first callback, with the bullet count, on entering the refill and the second on
// leaving it. Both depend on the animator, so a caller that waits for them needs an arm that has
// one.
void ArmController::OnWeaponFill(int costBullets, Action<int> onFillEnterOnce,
                                 Action<> onFillExitOnce) {
  // With no finger down as the refill starts, the crosshair check is switched off.
  if (mShooter && !Orv::Util::InputHelper::IsPress()) mShooter->checkCrossHair = false;
  if (hasAnimator())
    armView->Fill(
        costBullets,
        Detached([](auto onFillEnterOnce, auto costBullets) { onFillEnterOnce(costBullets); },
                 onFillEnterOnce, costBullets),
        std::move(onFillExitOnce));
}

void ArmController::OnIdle(Action<> onIdleOnce) {
  if (hasAnimator()) armView->Idle(std::move(onIdleOnce));
}

void ArmController::OnRelax() {
  if (hasAnimator()) armView->Relax();
}

void ArmController::OnBattleReset(const Ref<AimController>& ctrl, Shooter::Shoot_Status prevStatus,
                                  bool isCancelShoot) {
  // Lets Update play the rest clip again once the clip started below has ended.
  _isIdle = true;
  if (!hasAnimator()) {
    const bool wasAimed =
        prevStatus == Shooter::Shoot_Status::Aiming || prevStatus == Shooter::Shoot_Status::Loosing;
    // A cancelled shot lowers the weapon with the quick release clip. So does a reset from Aiming
    // or Loosing in the fast shooting test; other resets use the rest clip.
    if (isCancelShoot || (wasAimed && pellam::ContrastTest::fastShooting)) {
      PlayClip("ShootingRelease", kBriskSpeed);
    } else {
      PlayClip(kRestClip);
    }
    SetReloadAnimators(false);
  }
  PlayBattleResetSound();
  // A machine gun resets without telling the listeners of kBattleReset.
  if (mShooter->mCurPlayer->weaponType() != Machinegun)
    EventBus::Broadcast(kBattleReset, ctrl, prevStatus, isCancelShoot);
}

void ArmController::OnPlayerMove(float ratio) {
  // The clip player is normally off on an arm with an animator, so it must be enabled before the
  // run can play; OnMoveOver switches it off again.
  _anim->SetEnabled(true);
  PlayClip(kRunClip, ratio);
}

void ArmController::OnMoveOver() {
  _anim->Stop(kRunClip);
  _anim->SetEnabled(false);
}

// Without a show clip the callback runs at once. Otherwise it is stored, so that either the end of
// the show or CancelGunShow can run it.
void ArmController::PlayShowPartAnim(Action<> callback) {
  if (!KilnAnimUtility::HasClip(_anim, kShowClip)) {
    callback();
    IsFinishShowGun = true;
    return;
  }
  showGunCallback = std::move(callback);
  mCor = StartTask(ShowGun());
}

Task ArmController::ShowGun() {
  co_await Seconds(kShowDelay);
  _anim->SetEnabled(true);
  PlaySound(constants::SE_CHANGEWEAPON);
  co_await Seconds(PlayClip(kShowClip));
  // The same clip played backwards puts the weapon down again.
  co_await Seconds(PlayClip(kShowClip, -1));
  // Clip-driven arms still need the player afterwards; for the others it goes off again.
  _anim->SetEnabled(!hasAnimator());
  std::exchange(showGunCallback, nullptr)();
  IsFinishShowGun = true;
}

void ArmController::CancelGunShow() {
  // Does nothing once the show is over. Setting the flag here also makes a second cancel harmless.
  if (std::exchange(IsFinishShowGun, true)) return;
  mCor.Stop();
  if (!hasAnimator()) {
    PlayClip(kRestClip);
  } else if (_anim) {
    _anim->Stop();
    _anim->SetEnabled(false);
  }
  // A cancelled show still runs its callback, so whoever waits for the end of the show can go on.
  std::exchange(showGunCallback, nullptr)();
}

void ArmController::SetReloadAnimators(bool reloading) {
  if (!armView) return;
  // The gun's animator is enabled before the loop so that it can take the Idle state set there.
  if (armView->gunAnimator && !reloading) armView->gunAnimator->SetEnabled(true);
  for (const Ref<Animator>& animator :
       {armView->gunAnimator, armView->armAnimator, armView->shellAnimator}) {
    if (!animator) continue;
    animator->SetBool("IsReloading", reloading);
    animator->Play(reloading ? "Reload" : "Idle");
    // Only the reload sets the playback speed; the return to Idle leaves it as it is.
    if (reloading) animator->speed = shootingPreparationSpeed;
  }
}

// An arm with an animator reloads through OnReload instead.
void ArmController::PlayReloadAnim() {
  if (!hasAnimator()) SetReloadAnimators(true);
}

void ArmController::WorkPump() {
  PlayReloadAnim();
  PlayReloadSound(kPumpActionDelay, kCasingDelay);
}

// A weapon with its own reload sound uses reloadSoundDelay and ignores both arguments. Otherwise
// two scene sounds are scheduled, the action and then the casing. A weapon that needs no reload
// stays silent.
void ArmController::PlayReloadSound(float reloadDelay, float bulletDelay) {
  if (!needReload) return;
  if (!reloadSound) {
    PlaySceneSound(constants::clip_sidefront, reloadDelay);
    PlaySceneSound(kCasingSound, bulletDelay);
  } else if (SoundController::IsSoundOn()) {
    reloadSound->PlayDelayed(reloadSoundDelay);
  }
}

void ArmController::PlayBattleResetSound() {
  if (!SoundController::instance) return;
  // Stops the two sounds that PlayReloadSound may have started or scheduled, so that they do not
  // run on into the reset.
  SoundController::instance->Stop(constants::clip_sidefront);
  SoundController::instance->Stop(kCasingSound);
  // A temporary weapon in a hosted level resets without the closing sound.
  const bool borrowed =
      mShooter->baseView && mShooter->baseView->hostsLevel() &&
      mShooter->mCurPlayer->tempWeaponType != Constants::TemporaryWeaponType::None;
  if (!borrowed) PlaySceneSound("clip_sideback");
}

void ArmController::PlayFireSound() {
  if (emissionSound && SoundController::IsSoundOn()) emissionSound->Play();
}

void ArmController::PlayFillBulletsSound(int loopCount, float delay, float interval) {
  const auto playAfter = [&](const char* sound, int bullets) {
    CallAfter(delay + static_cast<float>(bullets) * interval,
              Detached([](const std::string& sound) { PlaySound(sound); }, std::string(sound)));
  };
  if (hasFillOpenSound) {
    PlaySound(constants::gun_S686_open);
    playAfter(constants::gun_S686_close, loopCount);
  }
  for (int bullet = 0; bullet < loopCount; ++bullet) playAfter(constants::wep_insert_bul, bullet);
}

// Spawns an empty shell, not a projectile. Describe registers it under this name, so the two must
// change together.
void ArmController::SpawnBullet() {
  GunShellController::SpawnFromWeapon(gunShellOuter, gunShellObj, true);
}
