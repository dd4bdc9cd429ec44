#pragma once

#include <map>

#include "engine/messaging/facade.h"
#include "engine/prelude.h"
#include "game/app/input/drag_processor.h"
#include "game/battle/port/referee.h"
#include "game/battle/state/shoot_data.h"
#include "game/data/local/battle_parameters.h"
#include "game/data/tables/data_manager.h"

class BaseShootView;
class LifebarManager;
class PlayerInfo;
class PracticeShootView;
class ShootView;
class TargetObject;

// The referee of one battle: it scores each shot, advances the rounds, decides and grades the end,
// and leads back to the lobby. It is the referee of the battle's pieces, and passes their reports
// on to the view of the mode.
class ShootMediator : public Mediator, public Referee {
 public:
  ShootMediator(std::string mediatorName, Ref<SceneObject> viewComponent);

  // The mediator of the running battle, if there is one.
  static Ref<ShootMediator> current();

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;
  void ResetMaxRound();

  // The round, for the battle's pieces.
  Row<pellam::ChallengeDataDefine> challengeRow() const override { return challenge; }
  Ref<PlayerInfo> player() const override;
  bool isTimed() const override;
  ShootDataPtr ScoredShot() const override;
  bool showsScore() const override { return static_cast<bool>(view); }
  Ref<Shooter> hunter() const override;
  bool shotInFlight() const override;
  Ref<SceneObject> targetRoot() const override;

  // Their reports.
  void RoundFinish() override;
  void NextRoundStart(int costBullet = 1) override;
  void MatchEndForBottle() override;
  void OnTargetAutoDestory() override;
  void OnDropKey(int targetId, Vec3 hitPoint) override;
  void ShowCurrentScore() override;
  void OnHeadShot() override;
  bool playsGuide(int level) const override;
  bool drawsWeaponFirst(int level) const override;
  void TakeShot(ShootDataPtr shot) override { firedShot = std::move(shot); }
  void TakePistolShots(std::map<int, ShootDataPtr> bullets) override {
    pistolShots = std::move(bullets);
  }
  void OnElapsedTimeUpdate(float elapsedTime);
  void OnReceiveAward(int bulletCount);
  void OnReceiveTime(int time);
  void NextRoundStartCallBack(float uiDelay, const Ref<TargetObject>& ot);

  // The two outcomes of a revive offer.
  void OnPlayAD();
  void PhysiclVauleReduceOfFail() { MatchEnd(); }

  // A battle ends once: after the first of these three, the others do nothing.
  void MatchEnd();
  void FailAction() override;
  void HitObstcleGameOver() override;
  bool ended() const override { return isMatchEnd || mIsBottleMatch || s_isFail; }

  // The ways back to the lobby. `dojob` runs once it is loaded.
  void OnGameOver();
  void OnFailToQuit();
  void OnReplay(Action<std::string> dojob);

  // The battle is over, so that drags are ignored: the drag input's own flag.
  static inline bool& isMatch = Orv::Util::DragProcessor::isMatch;

  Ref<ShootView> view;
  Ref<PracticeShootView> practiceView;
  Ref<BaseShootView> baseView;
  Row<pellam::ChallengeDataDefine> challenge;
  Owned<PlayerInfo> CurPlayer;
  // The index of the last round.
  int MaxRound = 0;
  // The view's clean-up; true when the battle may be left.
  Condition doQuitWork;
  GameType gameType = GameType::TargetPractice;
  // A protected target has died.
  bool isBelleDie = false;
  int useGoldItemRate = 0;
  bool useTargetScoreItem = false;

 private:
  enum class Cheer { congraute = 3, low, high };

  void OnRemove() override;
  void OnInit();
  void OnSceneLoadFinished();
  Row<pellam::LevelDefine> level() const;

  void OnRoundFinished();
  void OnRoundFinishedWithMachinegun();
  void OnHitTheTarget(const ShootData& shot);
  void ShowCrownHit(const ShootData& shot);
  void CountShotgunHits(const ShootData& shot);
  Ref<TargetObject> NoteDeaths(const ShootData& shot);
  void ScorePistolShot(const ShootData& shot, const Ref<TargetObject>& obstacle);
  void ScoreShot(const ShootData& shot, const Ref<TargetObject>& obstacle);
  void Award(int points, int countOfHit, bool isMakeAchievement, float hitRatio);
  void PlayCongratulateAnimation(Cheer state);
  static void MakeCheer(const Ref<TargetObject>& target, Cheer state);
  void ShowMiss(const Ref<TargetObject>& obstacle);
  void ShowRingNum(int num, int countOfHit, bool isMakeAchievement, float hitRatio);

  int TargetScore() const;
  void SpendBullet();
  void OnBulletCost();
  bool RanOutOfBullets();
  bool AdvanceRound();
  bool OfferRevive();
  void Settle(Action<> withoutBulletBonus);

  bool StopBattle();
  Orv::Data::ShootPhase GradeAndReport();
  Orv::Data::PlayerShootParam ResultSoFar(Orv::Data::ShootPhase grade, bool withThresholds) const;
  void ReportLevelEnd(bool success);
  void Leave(Action<std::string> dojob);
  Task QuitTask(Action<std::string> dojob);

  std::vector<Currency> acquireCurrency;
  // What the shooter has handed over: the latest shot, and the pistol's latest trigger pull.
  ShootDataPtr firedShot;
  std::map<int, ShootDataPtr> pistolShots;
  // The hostage who cheers.
  Ref<TargetObject> targetObjWeapon;
  // Those that the wave display has already been told of.
  std::vector<Ref<TargetObject>> countedDead;
  // Between the decision and the settlement.
  float delayTime = 0;
  int currRoundFiredBullets = 0;
  int mPistolTotalScore = 0;
  bool isHitCrownTarget = false;
  bool DungonHitWoman = false;
  bool isMatchEnd = false;
  bool mIsBottleMatch = false;
  bool s_isFail = false;
  bool leaving = false;

 public:
  // Asked by the targets and creatures.
  Ref<LifeBar> CreatLifebar(const Ref<TargetObject>& target, Vec3 lookPoint) override;
  void ShowHitScore(const std::string& message, Vec3 pos,
                    const Ref<SceneObject>& targetTran) override;
  void CreatFloatText(const ShootResult& sr, const ShootData& data,
                      const Ref<TargetObject>& target) override;
  void CountHeartHit(int targetId) override;
  void CountKill(int targetId, int hitsTaken) override;
  void CountHoneyHit() override;
  bool openTargetFlash(int level) const override;
  void TipsOfDIY(const std::string& text) override;
  // What makes the bars and numbers over the targets, if the view has it.
  Ref<LifebarManager> lifeBars() const;
};
