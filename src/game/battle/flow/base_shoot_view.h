#pragma once

#include "engine/prelude.h"
#include "game/app/global.h"
#include "game/battle/port/shot_host.h"
#include "game/data/tables/data_manager.h"
#include "game/shooting/shooter/shooter.h"

class FieldManager;
class LifebarManager;
class Shoot;
class ShootMediator;
class TargetManager;
namespace pellam {
class TargetController;
}

// The contract between the battle's mediator and the root panel of a mode. It is the shooter's
// host.
class BaseShootView : public Component, public ShotHost {
 public:
  static void Describe(Type<BaseShootView>& type);

  Ref<Referee> referee() const override;
  Ref<TargetManager> targets() const override { return targetMgr; }
  Row<pellam::ChallengeDataDefine> challengeRow() const override { return proChallengData; }
  Ref<SceneObject> panelRoot() const override { return object(); }
  Ref<Camera> uiCamera() const override;
  Vec3 WindWithRotation(const Ref<SceneObject>& stand) const override;

  void RegPlugin(Ref<ShootMediator> mediator, Action<> camTrackDone);

  // Sets up field, targets and panels, and calls `finished` once the rounds can be counted.
  virtual void StartLoad(Action<> finished, Row<pellam::ChallengeDataDefine> challengeCfg,
                         Row<pellam::FieldDataDefine> fieldCfg,
                         Row<pellam::FieldShapeDataDefine> fieldShapeCfg) {}
  virtual void loadUI(Row<pellam::ChallengeDataDefine> challengeCfg) {}
  virtual void LoadScene(const std::string& sceneFileName, Row<pellam::FieldDataDefine> fieldCfg,
                         Row<pellam::FieldShapeDataDefine> fieldShapeCfg) {}
  virtual void RegisterUI() {}
  virtual void RoundStart() {}
  // Prepares the next shot.
  virtual void NewRoundStart() {}
  virtual void OnFillBulletsEnd() {}
  virtual void OnShooterAimStatusChanged(Shooter::Aiming_Status status) {}
  virtual int GetMaxRound(int challengeID) { return 0; }
  virtual void OnPause(bool isPause) {}
  virtual void ShowObstacleCue(const std::string& name, Ref<pellam::TargetController> targetCtrl,
                               Action<> doJob) {}

  bool readyForRoundStart = false;
  Ref<SceneObject> mTransShooter;
  Ref<Shoot> mShoot;
  Row<pellam::ChallengeDataDefine> proChallengData;
  Owned<FieldManager> fieldMgr;
  Ref<TargetManager> targetMgr;
  Ref<ShootMediator> mMediator;
  Action<> sceneDone;
  Global::WeaponType weaponType = Global::WeaponType::Riflt;
  Ref<Shooter> shooter;
  Action<> trackCameraEvent;
  // The parent of all targets.
  Ref<SceneObject> transTarget;
  Ref<LifebarManager> lifeBarManager;

  // Asked by the targets and creatures.
  void OpenAnimalInformation() override;

 protected:
  void OnDestroy() override;
};
