#pragma once

#include "engine/prelude.h"
#include "game/data/tables/data_manager.h"

namespace engine {
class Camera;
}
class GrenadeAttackRangeCtrl;
class Referee;
class TargetManager;

// The view that a shooter plays in, as the shooter sees it: the buttons around the sights, the
// guide, the reticle's cues, and the battle's referee and targets. A level's view shows all of it;
// a room battle's view answers what its screen has, and leaves the rest as it is here.
class ShotHost {
 public:
  virtual ~ShotHost() = default;

  // The battle.
  virtual Ref<Referee> referee() const = 0;
  virtual Ref<TargetManager> targets() const = 0;
  virtual Row<pellam::ChallengeDataDefine> challengeRow() const = 0;
  // The root of the view's panels, and their camera.
  virtual Ref<SceneObject> panelRoot() const = 0;
  virtual Ref<Camera> uiCamera() const = 0;
  // Whether the view plays a level's entrance show, guide and borrowed weapons.
  virtual bool hostsLevel() const { return false; }

  // The cancel and weapon buttons.
  virtual void AimCancel(bool enable) {}
  virtual void CancelBtnContrl(bool press) {}
  virtual void EnableWeaponButton(bool enable) {}

  // The guide, and the weapon's attributes shown before the first shot.
  virtual void CreatGuidePanel(bool isInitWords, Action<> callback) {}
  // Runs `then` when the open guide panel closes; answers false when none is open.
  virtual bool AfterGuide(Action<> then) { return false; }
  virtual void InitGunAttribute() {}

  // The reticle: the rifle's draw, and the grenade's blast range.
  virtual void OnPrepareShoot(float seconds) {}
  virtual void OnCancelPrepare() {}
  virtual Ref<GrenadeAttackRangeCtrl> grenadeRange() const { return nullptr; }

  // Items and bullets.
  virtual void UseItemReduceAttackRange() {}
  // The dungeon weapon in hand has fired all that it may.
  virtual void OnDungonBulletsRunout() {}
  // For a room battle's magazine and its fire rate.
  virtual void InitFireAnimLength() {}
  virtual void ShowCurBullets() {}
  virtual void OnModifyShootSpeed(float rate) {}
  // Each shot in a room battle spends a bullet when it leaves the gun.
  virtual bool spendsBulletOnFire() const { return false; }

  // Asked by the targets and creatures.
  // The name and score of the creature that the field's opening flight shows, as the battle's
  // state holds them.
  virtual void OpenAnimalInformation() = 0;

  // Asked by the shooter: the wind that pushes a shot aside, in the space of where it stands.
  virtual Vec3 WindWithRotation(const Ref<SceneObject>& stand) const = 0;
};
