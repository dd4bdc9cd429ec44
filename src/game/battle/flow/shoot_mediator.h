#pragma once

#include "engine/messaging/facade.h"
#include "engine/prelude.h"
#include "game/data/local/battle_parameters.h"
#include "game/data/tables/data_manager.h"
#include "game/shooting/shot/shoot_data.h"

class BaseShootView;
class PlayerInfo;
class PracticeShootView;
class ShootView;
class TargetObject;

// The referee of one battle: it scores each shot, advances the rounds, decides and grades the end,
// and leads back to the lobby.
class ShootMediator : public Mediator {
 public:
  ShootMediator(std::string mediatorName, Ref<SceneObject> viewComponent);

  // The mediator of the running battle, if there is one.
  static Ref<ShootMediator> current();

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;
  void ResetMaxRound();
  bool isTimed() const;
  // The shot that is, or was last, being scored.
  ShootDataPtr ScoredShot() const;

  // The end of a shot's camera track.
  void RoundFinish();
  void NextRoundStart(int costBullet = 1);
  // A target has died outside a shot.
  void MatchEndForBottle();
  void OnTargetAutoDestory();
  void OnElapsedTimeUpdate(float elapsedTime);
  void OnReceiveAward(int bulletCount);
  void OnReceiveTime(int time);
  void NextRoundStartCallBack(float uiDelay, const Ref<TargetObject>& ot);

  // The two outcomes of a revive offer.
  void OnPlayAD();
  void PhysiclVauleReduceOfFail() { MatchEnd(); }

  // A battle ends once: after the first of these three, the others do nothing.
  void MatchEnd();
  void FailAction();
  void HitObstcleGameOver();
  // The end has been decided, though it may not be on the screen yet.
  bool ended() const { return isMatchEnd || mIsBottleMatch || s_isFail; }

  // The ways back to the lobby. `dojob` runs once it is loaded.
  void OnGameOver();
  void OnFailToQuit();
  void OnReplay(Action<std::string> dojob);

  // The battle is over, so that drags are ignored.
  static inline bool isMatch = false;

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
};
