#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/anim/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/data/local/battle_parameters.h"

class CountDownStart;
class EnterLevelSelectItemCellCtrl;
class FightFloatingWordContrl;
class GameCountDown;
class GrenadeAttackRangeCtrl;
class LevelFlockController;
class LevelKeyInfo;
class MagazineClipController;
class MateSkillContrl;
class PauseCtrl;
class PauseManager;
class PlayerInfo;
class ResurrectionPanel;
class RewardInfoContrl;
class ScoreInfo;
class TargetStateContrlUI;
class TouchTipsManager;
class UIFlyCurrencyImprove;
class UIGuidePanel;
class UIProgressTip;
class UIShootResult;
class UIWind_Indicator;
struct LevelItemsDefine;

inline constexpr EventName<float> kCancelSlowDown{"CANCEL_ANIM_SLOW_DOWN"};
inline constexpr EventName<bool> kAimCancelHideBuffIcon{"AIM_CANCEL_HIDE_BUFF_ICON"};

// The root panel of a level. It sets up field, targets and wind, runs the rounds, waves and clock
// as the mediator decides, holds every widget of the heads-up display, and opens the panel of the
// end.
class ShootView : public BaseShootView {
 public:
  using Result = Orv::Data::PlayerShootParam;

  static void Describe(Type<ShootView>& type);

  // Loading and leaving.
  void StartLoad(Action<> finished, Row<pellam::ChallengeDataDefine> challengeCfg,
                 Row<pellam::FieldDataDefine> fieldCfg,
                 Row<pellam::FieldShapeDataDefine> fieldShapeCfg) override;
  void loadUI(Row<pellam::ChallengeDataDefine> challengeCfg) override;
  void LoadScene(const std::string& sceneFileName, Row<pellam::FieldDataDefine> fieldCfg,
                 Row<pellam::FieldShapeDataDefine> fieldShapeCfg) override;
  void RegisterUI() override;
  void CreatGuidePanel(bool isInitWords, Action<> callback) override;
  bool ForceQuitWork();

  // Rounds, waves and the clock.
  void RoundStart() override;
  void NewRoundStart() override;
  void OnFillBulletsEnd() override;
  void OnShooterAimStatusChanged(Shooter::Aiming_Status status) override;
  int GetMaxRound(int challengeID) override;
  void OnPause(bool isPause) override;
  void OnRoundChanged(int currRoundIndex);
  void OnWaveChange();
  void OnLevelEnd(int costBullets);
  void ShowCurrBullets(const Ref<PlayerInfo>& player);
  void showCurrent(const Ref<PlayerInfo>& player, bool isBelleDie);
  void ShowCurrent(const Ref<PlayerInfo>& player) { showCurrent(player, false); }
  void SetCountDown(float time);
  // For a pause. The clock runs only once the start countdown is over, and never after the end.
  void HoldClock(bool held) { clockHeld = held; }

  // What the shooter asks of its host.
  bool hostsLevel() const override { return true; }
  void EnableWeaponButton(bool enable) override;
  bool AfterGuide(Action<> then) override;
  void OnPrepareShoot(float seconds) override;
  void OnCancelPrepare() override;
  Ref<GrenadeAttackRangeCtrl> grenadeRange() const override { return grenadeEffectCtrl; }
  void UseItemReduceAttackRange() override;

  // Items, buttons and cues.
  void AutoUseItem(const LevelItemsDefine& itemData, Ref<EnterLevelSelectItemCellCtrl> cellCtrl);
  void ChangeWeapon(int weaponID);
  // For one shot, after which the usual weapon comes back.
  void LendGrenade(int weaponID);
  void LendPistol(int weaponID, int bullets);
  void CheckSwitchWeaponIcon();
  void OnShotGunIdle();
  void OnShotGunAim();
  void AimCancel(bool enable) override;
  void CancelBtnContrl(bool press) override;
  void OnRewardBulltes(int count);
  void OnRewardTime(int time);
  void OnDropKey(int targetId, Vec3 hitPoint);
  void DoFlyHeartAni(const Ref<SceneObject>& go, const Ref<SceneObject>& endTrans, float time,
                     Action<> callback);
  void InitGunAttribute() override;
  void OnHandleWind(bool isDisable);
  // Pauses the battle and offers the weapon's bullets.
  void OnDungonBulletsRunout() override;

  // The ends of a battle.
  void QuitBattleAni(Result result, Action<> callBack);
  void OnFail(Action<> callback);
  // Starts the broken-screen effect and answers its length.
  float ScreenFragmentation();
  void OnDungonQuit(bool isWin, Action<> callBack);
  void OnRankingQuit(bool isWin, Action<> callBack);
  // Slides the top bar and the weapon button away.
  void OnSettle();

  Ref<Canvas> canvas() const { return GetComponent<Canvas>(); }
  Ref<SceneObject> goCancel() const { return btnCancel->object(); }
  Ref<Button> weaponDepot() const { return btn_weapon->GetComponent<Button>(); }
  Ref<RewardInfoContrl> GetRewardCtrl() const { return rewardCtrl; }
  int TotalBullet() const { return totalBullet; }

  // Whether this battle has wind.
  static inline bool IsOpenWindScrene = true;

  // From the template.
  Ref<GameCountDown> countDown;
  Ref<CountDownStart> countDownstart;
  Ref<FightFloatingWordContrl> floatingWordContrl;
  Ref<RewardInfoContrl> rewardCtrl;
  Ref<PauseCtrl> pauseCtrl;
  Ref<PauseManager> pauseMgr;
  Ref<LevelKeyInfo> levelKeyInfo;
  Ref<ResurrectionPanel> mResurrectPanel;
  Ref<UIShootResult> ringUI;
  Ref<UIWind_Indicator> windUI;
  Ref<TouchTipsManager> tipsMgr;
  Ref<TargetStateContrlUI> targetStateContrlUI;
  Ref<MagazineClipController> clipController;
  Ref<SceneObject> goHand;
  Ref<SceneObject> gobuff;
  Ref<SceneObject> waveCount_cn;
  Ref<SceneObject> waveCount_en;
  Ref<Text> waveText_cn;
  Ref<Text> waveText_en;
  Ref<SceneObject> rectTop;
  Ref<SceneObject> btn_weapon;
  // Its first child carries the ScoreInfo.
  Ref<SceneObject> TargetScoreStar;
  Ref<SceneObject> boxTrans;
  Ref<SceneObject> cancelTips;
  Ref<Button> cancleAndroid;
  Ref<Animation> m_ScreenFragmentation;
  std::vector<Ref<SceneObject>> points;
  int totalBullet = 0;

  // From the template, where it has them.
  Ref<MateSkillContrl> mateSkillContrl;
  Ref<UIProgressTip> uiProgressTip;
  Ref<UIFlyCurrencyImprove> flyCurrency;
  Ref<SceneObject> flyDest;
  Ref<SceneObject> heartPos;
  Ref<SceneObject> gunAttributeInfo;
  Ref<SceneObject> useItemListTran;
  Ref<Text> textStage;
  Ref<Text> bulletCount;
  Ref<Button> btnMateSkillInfo;
  Ref<CanvasGroup> itemEffect;

  // Made during the battle.
  Ref<Button> btnCancel;
  Ref<ScoreInfo> scoreView;
  Ref<UIGuidePanel> guidePanel;
  Ref<GrenadeAttackRangeCtrl> grenadeEffectCtrl;
  // Of the panel kit's root.
  Ref<CanvasGroup> canvasGroup;
  Action<float> OnElapsedTimeUpdate;
  bool timerEnable = false;
  float elapsedTime = 0;
  bool isGetCrown = false;
  bool hasCrown = false;
  Global::WeaponType currType = Global::WeaponType::Riflt;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  PlayerInfo& player() const;
  bool isTimed() const;
  bool hasWaves() const;
  Ref<LevelFlockController> CreateFlock(const pellam::LevelDefine& level,
                                        const pellam::FieldShapeDataDefine& shape);
  void PrepareWaitingRound();
  void CreatePanelKit();

  Task StartWhenVisible();
  void OnShootReady();
  void InitWind();
  void HandOverChains();
  void PrepareProjectile(const ShootDataPtr& shot);
  bool RefillEmptyMagazine();
  void Fill(int loaded, int bulletsInClip, bool locksWeaponButton);
  void ReturnArmToIdle();
  void EndTemporaryWeapon();
  void ShowWaveTips(int round);

  void ApplyItem(const LevelItemsDefine& item, const Ref<EnterLevelSelectItemCellCtrl>& cell);
  void SlowDown(float speed, const Ref<EnterLevelSelectItemCellCtrl>& cell);
  void CancelSlowDown(float ratio);
  void SetWeaponSysEnable();
  void ShopDisableRiflt(Shooter::Shoot_Status status);
  void CancelBtnContrlRifle(Shooter::Shoot_Status status);
  void SetRemoveWindAlpha(float alpha);
  void DisplayBoss();
  void OnDungonBulletsReceived();
  void OnDungonBulletsDeclined();

  void ClearHud();
  // Hides what no panel should show over: the touch hint and the wind.
  void CoverHud();
  void HideWind();
  void SlideBarsAway();
  void SlideTopBarAway(float seconds);
  void OpenSettle(Result result, Action<> callBack);
  void SettleOfWin(Result result, Action<> callBack);
  void SettleOfCrown(Result result, Action<> callBack);
  void CountdownLevelSettle(Result result);
  void SettleOfDungon(bool isWin, Action<> callBack);
  void SettleOfRank(bool isWin, Action<> callBack);
  void FadeOutThen(Action<> start);

  Tween m_ctrlDelayCall;
  Tween m_ani;
  Tween ltdAniStart;
  Tween ltdDungonSettle;
  int reCalcWindCount = -1;
  bool clockHeld = false;
  bool IsDisableWind = false;
  bool s_oldBtn_weaponActive = false;
};
