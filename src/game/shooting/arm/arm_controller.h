#pragma once

#include "engine/messaging/event_bus.h"

#include <vector>

#include "engine/prelude.h"
#include "game/shooting/aiming/magic_num.h"
#include "game/shooting/arm/arm_view.h"
#include "game/shooting/arm/weapon_model.h"
#include "game/shooting/shooter/shooter.h"

namespace engine {
class Animation;
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace engine

inline constexpr EventName<Ref<AimController>, Shooter::Shoot_Status, bool> kBattleReset{
    "BATTLE_RESET"};
inline constexpr EventName<> kCheckFireAnim{"CHECK_FIRE_ANIM"};

// The arms and the weapon in them: their settings, upgrades, movements, sounds and scope. They are
// driven either by an animator (see ArmView) or by plain clips.
class ArmController : public WeaponModel {
 public:
  enum class WeaponPartType { Scope = 1, Magazine, Muzzle, gunstock, gunKnife, gunEffect };

  // An upgrade that is modelled on this weapon.
  struct WeaponPartEntity {
    static void Describe(Type<WeaponPartEntity>& type);

    WeaponPartType partType = WeaponPartType::Scope;
    Ref<SceneObject> weaponPart;
  };

  static void Describe(Type<ArmController>& type);
  // The path of a weapon's template; empty for an unknown weapon.
  static std::string GetWeaponSrc(int weaponId);
  static std::string_view SHOOTING_PREPARATION_ANIM_NAME();

  // Show the parts that the weapon's upgrades have earned. The first also takes the row's values.
  void InitWeaponInfo(int weaponID);
  void InitWeaponParts(int weaponID);
  void SetHumanWithGun(const Ref<pellam::ArmView>& view);
  Ref<SceneObject> AttachToGun(std::string_view prefabName, std::string_view prefabAttach) override;

  // Movements.
  void OnShootingPrepared(bool playReloadAnim);
  void AutoAim();
  void OnReday(Action<> onceCallback, pellam::ArmView::ReadyReached onFillAfterReady);
  void OnAim();
  void OnShootGo(const ShootData& data, const Ref<AimController>& aimCtrl);
  void GrenadeShootGo();
  void OnReload();
  void OnWeaponFill(int costBullets, Action<int> onFillEnterOnce, Action<> onFillExitOnce);
  void OnIdle(Action<> onIdleOnce = {});
  void OnRelax();
  void OnBattleReset(const Ref<AimController>& ctrl, Shooter::Shoot_Status prevStatus,
                     bool isCancelShoot);
  void OnPlayerMove(float ratio);
  void OnMoveOver();
  // Holds the weapon up to be admired, and puts it back.
  void PlayShowPartAnim(Action<> callback);
  void CancelGunShow();

  bool IsIdle() const { return armView && armView->isIdle(); }
  bool isAiming() const { return armView && armView->isAiming(); }
  bool isFiring() const { return armView && armView->isFiring(); }
  float prepareAnimDuration() const;
  float GetAnimReadyLen() const;

  // Sounds and effects.
  void PlayFireSound();
  void PlayReloadAnim();
  void PlayReloadSound(float reloadDelay, float bulletDelay);
  void PlayBattleResetSound();
  void PlayFillBulletsSound(int loopCount, float delay, float interval);
  void SpawnBullet();
  static void PlayDeathEffect(const Ref<SceneObject>& go) { PlayParticles(go); }

  // While the scope is up, animals are seen only through it.
  void SetScopeVisible(bool visible);
  void ModifyEyeCameraCullMask();
  // What the eye camera draws with the scope raised, or lowered.
  LayerMask EyeCameraCullMask(bool scoped) const;

  // Bonuses. Rates are in percent.
  void AddAttackVal(int points) { ReplaceAttackVal(currHitDamage + points); }
  void ReplaceAttackVal(int points) { currHitDamage = std::max(0, points); }
  void AddAttackPercent(float rate) { AddAttackVal(ShareOfDamage(rate)); }
  void ReplaceAttackPercent(float rate) { ReplaceAttackVal(ShareOfDamage(rate)); }
  void AddReloadSpeed(float rate);
  void ReplaceReloadSpeed(float speed);
  void AddCurrentCrit(float rate);
  void ReplaceCurrentCrit(float rate);
  void AddCurrentAccuracy(float rate);
  void ReplaceCurrentAccuracy(float rate);

  Ref<Shooter> mShooter;
  Ref<pellam::ArmView> armView;
  Ref<SceneObject> fireStartPos;
  Ref<AudioSource> emissionSound;
  Ref<SceneObject> scopeCam;
  Ref<Renderer> scopeScreen;

  // The crosshair, and its place for a wide and for a narrow field of view.
  std::string crosshairName;
  Vec3 crosshairPosition80{0, -0.1f, 0};
  Vec3 crosshairScale80{0.5f, 0.5f, 0.5f};
  Vec3 crosshairPosition50{0, -0.1f, 0};
  Vec3 crosshairScale50{0.5f, 0.5f, 0.5f};
  Vec3 crosshairRotation{0, 180, 0};
  // The scope's field of view at the least zoom, and at the most.
  float scopeFOVMin = 15;
  float scopeFOVMax = 15;
  float ZoomInCallDelay = 0.75f;

  float bulletSpeed = 1000;
  float shootIncreaseRate = 1;
  // Seconds between bursts, and between the bullets of one.
  float shootingDelay = 0.5f;
  float oneBulletShootDelay = 0.15f;
  int bulletsInOneShoot = 3;
  float changeMagazineSpeed = 1.5f;
  float fireSpeed = 0.7f;
  Vec2 recoilOffset{0.2f, 1};
  float recoilOffsetTime = 0.5f;

  int currHitDamage = 0;
  float currCritRate = 0;
  float accuracyRate = 0;
  bool IsFinishShowGun = false;

 private:
  void OnCreate() override;
  void Update() override;

  bool hasAnimator() const { return armView && armView->testNewModel; }
  float PlayClip(std::string_view name, float speed = 1);
  void SetReloadAnimators(bool reloading);
  void ShowEarnedParts(int weaponID, bool withReticle);
  void Flash(const ShootData& data);
  void WorkPump();
  Task ShowGun();
  int ShareOfDamage(float rate) const;

  // Of the latest arm.
  static inline bool hasScope = true;

  Ref<Animation> _anim;
  bool _isIdle = true;
  bool _hasScope = false;
  float eyeCamFOV = MagicNum::DRAW_CAMERA_FOV;
  float eyeCamPosZ = 0.85f;
  Vec2 rotateSpeedRatio{0.004f, 0.004f};
  float shootingPreparationSpeed = 1.5f;
  float shootingFocusDelay = 0.1f;
  float shootingFocusDuration = 0.4f;

  bool needReload = true;
  float reloadSoundDelay = 0.4f;
  Ref<AudioSource> reloadSound;
  bool hasFillOpenSound = false;

  std::vector<WeaponPartEntity> parts;
  Vec3 muzzleOffsetPos;
  Ref<SceneObject> oldScope;
  Asset<Sprite> m_scopeTexture;
  Ref<SceneObject> scopeCrosshair;
  Ref<SpriteRenderer> scopeMask;

  TaskHandle mCor;
  Action<> showGunCallback;
};
