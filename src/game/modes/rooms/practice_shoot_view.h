#pragma once

#include "engine/anim/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/battle/flow/base_shoot_view.h"

class BaseRoomInfo;
class CrosshairsMonitor;
class HeadShotCtrl;
class PausePanelManager;
class PlayerHpBarCtrl;
class PlayerInfo;

// The root panel of a room battle. Monsters come at the player, who fires a machine gun and has a
// life bar; the panel keeps the player's health, refills the clip, pauses and moves from room to
// room.
class PracticeShootView : public BaseShootView {
 public:
  static constexpr char kHitPlayerEvent[] = "HIT_PLAYER";
  static constexpr char kCheckFireAnimEvent[] = "CHECK_FIRE_ANIM";
  static constexpr char kCheckMatchEndEvent[] = "CHECK_MATCHEND";
  static constexpr char kAddPlayerBuffEvent[] = "ADD_PLAYER_BUFF";
  static constexpr char kEndAwardRoomEvent[] = "End_AwardRoom";
  static constexpr char btnName[] = "btnChange";
  static constexpr float checkMonsterCountInterval = 5.0f;

  static void Describe(Type<PracticeShootView>& type);

  // Loading and leaving.
  void StartLoad(Action<> finished, Row<pellam::ChallengeDataDefine> challengeCfg,
                 Row<pellam::FieldDataDefine> fieldCfg,
                 Row<pellam::FieldShapeDataDefine> fieldShapeCfg) override;
  void loadUI(Row<pellam::ChallengeDataDefine> challengeCfg) override;
  void LoadScene(const std::string& sceneFileName, Row<pellam::FieldDataDefine> fieldCfg,
                 Row<pellam::FieldShapeDataDefine> fieldShapeCfg) override;
  void RegisterUI() override;
  bool ForceQuitWork();

  // Rounds and rooms.
  void RoundStart() override;
  void OnShooterAimStatusChanged(Shooter::Aiming_Status status) override;
  int GetMaxRound(int challengeID) override;
  void OnRoundChanged();
  void ResetPlayerRound();
  void MonsterAutoActive();
  void OnChangeRoom();
  // Fades to black before `doJob`, or runs it at once and lifts the mask.
  void TransitionFx(bool isBlack, Action<> doJob);
  // Every room is cleared by its last monster's death, so there is nothing to count on the side.
  bool CheckSceneMonsterCount() { return false; }
  // The rooms come in with the walk through their gate, and need no entrance of their own.
  void EnterRoomAnimAndSound() {}

  // Health. The two answers to the relive offer.
  void OnPlayerBeAttack(int damage, bool isZombie);
  virtual void PlayerRelive();
  virtual void PlayerRealDead();
  void ShowCurHp();

  // The gun.
  void ShowCurBullets() override;
  void InitFireAnimLength() override;
  void OnModifyShootSpeed(float rate) override;
  // Each shot spends a bullet when it leaves the gun.
  bool spendsBulletOnFire() const override { return true; }
  void ShootFinished();
  // True when the clip needs no refill.
  bool ManualChangeClip();
  void OnChangeMagazine();
  void OnFillBullets(int costBullets);
  void OnFillBulletsEnd() override;

  // The widgets.
  void OnHeadShot();
  void OnClickPause();
  // The pause panel for a scene that has none of its own.
  Ref<PausePanelManager> CreatPausePanel();
  // A picked-up item works by itself; the view has nothing to add.
  void OnAddPlayerBuff(int itemId) {}
  // The gun fires while the button is held, which the shooter sees; a tap adds nothing.
  void OnFireBtnPress() {}
  void OnShootReady() {}
  bool isPaused() const { return isPause; }
  Ref<PlayerHpBarCtrl> lifeBar() const { return playHp; }
  // How dark the room transition leaves the screen, 0 to 1.
  float darkness() const { return mask ? mask->color().a : 0; }

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  // Whether the fire button shoots, rather than letting go of a drag.
  static bool TouchButtonFire();
  // A moment later; nothing for no sound.
  void PlayLater(const std::string& sound);
  PlayerInfo& player() const;
  int BulletsRemaining() const;
  void ArmWithRowPower();
  void SetInput(bool on);
  void SetCrossHair();
  void RaiseArm();
  void TakeAim();
  void HideLaterRooms();
  void LoadSounds();
  void WalkOutOfRoom();
  void EnterNextRoom();
  void FadeInFromBlack(Action<> doJob);
  void ShowRoom(const Ref<BaseRoomInfo>& leaving, int index);
  void PlayCrosshair(int bowAnim);
  void PlayCrosshairAfterRefill();
  void OnCheckFireAnimUpdate();
  void OnCheckMatchend();
  void AwardRoomMatchend();
  void CheckRoomCleared();
  void UpdateRoundTimer();
  void UpdateAwardRoomEnd();
  void PauseNow();
  void ResumeNow();

  Ref<CrosshairsMonitor> crosshair;
  Ref<Text> remainBullets;
  // The prize room's counter, which the stages of this build have no use for.
  Ref<SceneObject> awardManager;
  bool canShakeCamera = true;
  int timer = 0;
  Ref<Animation> attackedAni;
  Ref<Button> btn_Pause;
  Ref<Button> btn_changeMagazine;
  Ref<Animation> mainAnimation;
  Ref<Image> mask;
  Ref<Image> magazineClipImg;
  Ref<Animation> clipAnimation;
  Ref<PausePanelManager> pausePanelMgr;
  Ref<SceneObject> levelBg;
  Ref<Animation> bossComeAni;
  Ref<Text> levelText;
  Ref<Button> btn_fire;
  Ref<PlayerHpBarCtrl> playHp;
  Ref<HeadShotCtrl> headShotCtrl;
  Ref<SceneObject> pawPrint;
  std::string playerHitSound;
  std::string playerDeadSound;
  std::string playerWinSound;
  std::string enterAwardRoomSound;
  std::string playerWalkSound;
  std::string bossComeSound;

  float mChangeRoundTime = 0;
  float mRoundDeltaTime = 0;
  float mFireAnimLength = 0;
  float mFireAnimDeltaTime = 0;
  bool mCheckFireAnim = false;
  bool mIsMatching = false;
  bool mChangingRoom = false;
  [[maybe_unused]] float mCheckMonsterCountDeltaTime = 0;
  bool isPause = false;
  bool mLoaded = false;
  // The door of the room has been opened for the player, who walks out from where the room began.
  bool mLeavingRoom = false;
  Vec3 mRoomStart;
  // The call that stops the clock once the pause panel is open, and the one that gives the
  // controls back after it has closed.
  Tween mPauseCall;
  Tween mResumeCall;
  Tween mMaskFade;
  Tween mFillTween;
  Tween mCountTween;
};
