// The weapon's settings, upgrades, scope and bonuses.
#include "game/shooting/arm/arm_controller.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/sprite.h"
#include "engine/ui/world_graphics.h"
#include "game/app/kit/kit_utils.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "game/shooting/arm/gun_parts.h"
#include "game/shooting/game_predata.h"

namespace {

constexpr float kFastBulletSpeed = 1000;
// The floor that ReplaceReloadSpeed puts under changeMagazineSpeed.
constexpr float kMinMagazineSpeed = 0.5f;
// In percent, like the rates it limits.
constexpr float kMaxCritRate = 60;

}  // namespace

REGISTER_COMPONENT(ArmController);

void ArmController::WeaponPartEntity::Describe(Type<WeaponPartEntity>& type) {
  type.Field("partType", &WeaponPartEntity::partType)
      .Field("weaponPart", &WeaponPartEntity::weaponPart);
}

void ArmController::Describe(Type<ArmController>& type) {
  using Arm = ArmController;
  type.Extends<WeaponModel>()
      .Field("_anim", &Arm::_anim)
      .Field("armView", &Arm::armView)
      .Field("crosshairName", &Arm::crosshairName)
      .Field("fireStartPos", &Arm::fireStartPos)
      .Field("_hasScope", &Arm::_hasScope)
      .Field("crosshairPosition80", &Arm::crosshairPosition80)
      .Field("crosshairScale80", &Arm::crosshairScale80)
      .Field("crosshairPosition50", &Arm::crosshairPosition50)
      .Field("crosshairScale50", &Arm::crosshairScale50)
      .Field("crosshairRotation", &Arm::crosshairRotation)
      .Field("eyeCamFOV", &Arm::eyeCamFOV)
      .Field("eyeCamPosZ", &Arm::eyeCamPosZ)
      .Field("scopeFOVMin", &Arm::scopeFOVMin)
      .Field("scopeFOVMax", &Arm::scopeFOVMax)
      .Field("rotateSpeedRatio", &Arm::rotateSpeedRatio)
      .Field("shootIncreaseRate", &Arm::shootIncreaseRate)
      .Field("bulletSpeed", &Arm::bulletSpeed)
      .Field("shootingDelay", &Arm::shootingDelay)
      .Field("bulletsInOneShoot", &Arm::bulletsInOneShoot)
      .Field("oneBulletShootDelay", &Arm::oneBulletShootDelay)
      .Field("changeMagazineSpeed", &Arm::changeMagazineSpeed)
      .Field("fireSpeed", &Arm::fireSpeed)
      .Field("recoilOffset", &Arm::recoilOffset)
      .Field("recoilOffsetTime", &Arm::recoilOffsetTime)
      .Field("shootingPreparationSpeed", &Arm::shootingPreparationSpeed)
      .Field("ZoomInCallDelay", &Arm::ZoomInCallDelay)
      .Field("shootingFocusDelay", &Arm::shootingFocusDelay)
      .Field("shootingFocusDuration", &Arm::shootingFocusDuration)
      .Field("needReload", &Arm::needReload)
      .Field("reloadSoundDelay", &Arm::reloadSoundDelay)
      .Field("reloadSound", &Arm::reloadSound)
      .Field("hasFillOpenSound", &Arm::hasFillOpenSound)
      .Field("emissionSound", &Arm::emissionSound)
      .Field("parts", &Arm::parts)
      .Field("oldScope", &Arm::oldScope)
      .Field("m_scopeTexture", &Arm::m_scopeTexture)
      .Field("scopeCam", &Arm::scopeCam)
      .Field("scopeScreen", &Arm::scopeScreen)
      .Field("scopeCrosshair", &Arm::scopeCrosshair)
      .Field("scopeMask", &Arm::scopeMask)
      .Method("SpawnBullet", &Arm::SpawnBullet);
}

// Copies this arm's tuning into the shared GamePredata, so the arm created last decides the
// values. The static hasScope follows the same rule and picks the name of the preparation clip.
void ArmController::OnCreate() {
  hasScope = _hasScope;
  GamePredata& presets = GamePredata::Instance();
  presets.EyeCamReadyFOV = eyeCamFOV;
  presets.EyeCamReadyPosZ = eyeCamPosZ;
  presets.ScopeFOVMax = scopeFOVMax;
  presets.ScopeFOVMin = scopeFOVMin;
  presets.HumanRotRatio = rotateSpeedRatio;
  // The fast shooting test replaces the weapon's own bullet speed.
  presets.BulletFlyRatio = pellam::ContrastTest::fastShooting ? kFastBulletSpeed : bulletSpeed;
  presets.ShootingPreparationSpeed = shootingPreparationSpeed;
  presets.ShootingFocusDelay = shootingFocusDelay;
  presets.ShootingFocusDuration = shootingFocusDuration;

  // An arm driven by the animator keeps its clip player off, so that the two do not move the same
  // model. It is switched on only for the run and the weapon show.
  if (hasAnimator() && _anim) _anim->SetEnabled(false);
  // Upgrades start hidden; ShowEarnedParts then switches on those that the profile has earned.
  for (const WeaponPartEntity& part : parts) {
    if (part.weaponPart) part.weaponPart->SetActive(false);
  }
}

std::string ArmController::GetWeaponSrc(int weaponId) {
  const Row<pellam::WeaponDefine> row = Tables().GetWeaponByid(weaponId);
  return row ? "Prefabs/" + row->srcName : "";
}

// Needs armView in place and a table row for the weapon, as it reads both at once. The reload
// value goes to the animator, while the fire rate and damage stay here, where later bonuses change
// the damage.
void ArmController::InitWeaponInfo(int weaponID) {
  const Row<pellam::WeaponDefine> row = Tables().GetWeaponByid(weaponID);
  armView->SetFillWeaponSpeed(row->reload);
  shootIncreaseRate = row->speed;
  currHitDamage = row->attack;
  ShowEarnedParts(weaponID, false);
}

void ArmController::InitWeaponParts(int weaponID) { ShowEarnedParts(weaponID, true); }

// A part is earned once the weapon's summed upgrade level reaches its equipLevel: at level 5, rows
// for levels 3 and 5 show and one for level 6 does not. A row whose type has no entry in parts is
// skipped, values included.
void ArmController::ShowEarnedParts(int weaponID, bool withReticle) {
  const int level = Profile().GetWeaponAttributeSumLevel(weaponID);
  for (const pellam::WeaponPartDefine& row : Tables().WeaponPart) {
    if (row.weaponID != weaponID || row.equipLevel > level) continue;
    const auto type = static_cast<WeaponPartType>(row.partType);
    const auto part = std::ranges::find(parts, type, &WeaponPartEntity::partType);
    if (part == parts.end()) continue;
    if (part->weaponPart) part->weaponPart->SetActive(true);
    // Flash adds this offset to the muzzle position. A row with fewer than three numbers leaves
    // the offset as it was, and among several earned muzzles the last row wins.
    if (type == WeaponPartType::Muzzle && row.muzzlePos.size() >= 3)
      muzzleOffsetPos = {row.muzzlePos[0], row.muzzlePos[1], row.muzzlePos[2]};
    if (type != WeaponPartType::Scope) continue;
    // An earned scope takes the place of the one the weapon came with.
    if (oldScope) oldScope->SetActive(false);
    // Only InitWeaponParts asks for the new reticle; InitWeaponInfo leaves the sprite alone.
    if (withReticle && m_scopeTexture && scopeCrosshair)
      scopeCrosshair->GetComponent<SpriteRenderer>()->sprite = m_scopeTexture;
  }
}

// Every animator call goes through armView, and its testNewModel decides whether this arm uses the
// animator or plain clips. Changing the view can therefore change the way the arm is driven.
void ArmController::SetHumanWithGun(const Ref<pellam::ArmView>& view) {
  Tarsk::GrammarSugar::SetParentAndRest(view->object(), object());
  armView = view;
}

Ref<SceneObject> ArmController::AttachToGun(std::string_view prefabName,
                                            std::string_view prefabAttach) {
  const Ref<SceneObject> part = WeaponModel::AttachToGun(prefabName, prefabAttach);
  // The laser's launch point is set only after the base class has attached the part.
  if (const Ref<InfraredRayContrl> laser = part ? part->GetComponent<InfraredRayContrl>() : nullptr)
    laser->SetIRLaunchPoint();
  return part;
}

void ArmController::SetScopeVisible(bool visible) {
  if (!scopeCam) return;
  // The scope camera runs only if there is a screen to show its picture. An arm with a screen must
  // also have a crosshair and a mask.
  scopeCam->SetActive(visible && scopeScreen);
  if (!scopeScreen) return;
  scopeScreen->SetEnabled(visible);
  scopeCrosshair->SetActive(visible);
  scopeMask->SetEnabled(visible);
}

// Reads whether the scope camera is active, so call it after SetScopeVisible; called before, it
// would apply the mask of the former state.
void ArmController::ModifyEyeCameraCullMask() {
  if (!scopeCam) return;
  mShooter->GetEyeCamera()->cullingMask = EyeCameraCullMask(scopeCam->activeSelf());
}

LayerMask ArmController::EyeCameraCullMask(bool scoped) const {
  // Without a scope camera there is nothing to switch, so the mask in use is returned unchanged.
  if (!scopeCam) return mShooter->GetEyeCamera()->cullingMask;
  const LayerMask scenery = Layers::Mask({"Ground", "SelfWater", "Wall", "Sky"});
  const LayerMask rest =
      Layers::Mask({"Default", "TransparentFX", "Target", "MuzzleEffect", "IgnoreRays"});
  // With the scope raised, the eye camera keeps the ground, water, walls and sky and drops the
  // other listed layers, targets among them. A scope without a screen keeps both groups.
  return scoped && scopeScreen ? scenery : scenery | rest;
}

// Rounds up, so a small bonus on a weak weapon still counts: 10% of 15 damage is 1.5 and gives 2.
// The share is taken from the current damage, so additions compound: 100 plus 10% is 110, and 10%
// more makes 121.
int ArmController::ShareOfDamage(float rate) const {
  return math::CeilToInt(static_cast<double>(currHitDamage) * rate / 100);
}

void ArmController::AddReloadSpeed(float rate) {
  // A higher rate gives a smaller value. From 1.5, a rate of 20 gives 1.2, while a rate of 80
  // would give 0.3 and stops at the floor of 0.5.
  ReplaceReloadSpeed(changeMagazineSpeed * (1 - rate / 100));
}

void ArmController::ReplaceReloadSpeed(float speed) {
  changeMagazineSpeed = std::max(kMinMagazineSpeed, speed);
}

// A negative rate counts as zero, so a bonus cannot lower the chance.
void ArmController::AddCurrentCrit(float rate) {
  ReplaceCurrentCrit(currCritRate + std::max(rate, 0.0f));
}

void ArmController::ReplaceCurrentCrit(float rate) {
  // A rate of zero or less keeps the current value instead of clearing it. The result stays within
  // 0 and 60: adding 20 to 50 gives 60.
  currCritRate = math::Clamp(rate > 0 ? rate : currCritRate, 0, kMaxCritRate);
}

void ArmController::AddCurrentAccuracy(float rate) {
  ReplaceCurrentAccuracy(accuracyRate + std::max(rate, 0.0f));
}

// Follows the same rule as the critical rate, but has no upper limit.
void ArmController::ReplaceCurrentAccuracy(float rate) {
  accuracyRate = std::max(rate > 0 ? rate : accuracyRate, 0.0f);
}
