#pragma once

#include <limits>
#include <map>

#include "engine/prelude.h"
#include "game/app/global.h"
#include "game/battle/state/shoot_data.h"
#include "game/data/local/battle_parameters.h"
#include "game/data/tables/table_data.h"

// The shots of one battle, in the order they were fired.
class Statistic {
 public:
  void addRound(const ShootDataPtr& sd);
  // The latest shot; none before the first.
  ShootDataPtr getCurRound() const;
  std::vector<ShootDataPtr> GetShootDataList(int round) const;

  // Some shot has hit several targets. The run of tens is no longer counted then.
  bool multiTarget = false;
  int x10Combo = 0;
  std::vector<ShootDataPtr> roundShootResult;
};

// The player during one battle: weapon, bullets, score, health and round. Nothing here is saved.
class PlayerInfo : public Object {
 public:
  static constexpr int kUnlimited = std::numeric_limits<int>::max();
  static constexpr float DrawBowSpeed = 1.6f;
  static constexpr float WindPowerRate = 1;

  // The battle chooses the weapon in hand and the shots that a mate adds to a level of limited
  // bullets.
  static Owned<PlayerInfo> CreateSimulate(const Orv::Data::PlayerParameter& param,
                                          Row<pellam::ChallengeDataDefine> challenge,
                                          GameType gameType, int weaponId, int mateShots);
  // The magazine of a room battle.
  static int GetWeaponClipSpec(int weaponID);

  // A change of the bullets used or of the score is announced to the battle's panels.
  int curArrow() const { return s_curArrow; }
  void SetCurArrow(int used);
  int curScore() const { return s_curScore; }
  void SetCurScore(int score);
  // Raises bulletSpent.
  void CostBullet();
  // What can still be fired: the level's budget, or in a dungeon cell the stock of the gun in hand.
  int bulletsLeft() const;
  bool hasUnlimitedBullets() const { return !inDungeonCell && initedArrowCnt == kUnlimited; }

  Row<pellam::WeaponDefine> weapon() const { return _weapon; }
  void SetWeapon(Row<pellam::WeaponDefine> row);
  Global::WeaponType weaponType() const {
    return static_cast<Global::WeaponType>(_weapon->weaponType);
  }
  // Loads the magazine with what the level has left. A shotgun keeps its shells.
  void OnWeaponChanged();
  void ResetBulletsClip() { bulletsInClip = currClipCapcity; }
  void ModifyBulletsClip(int capacity) { bulletsInClip = currClipCapcity = capacity; }
  void AddBulletsClip(float percent);

  // Setting adds a shot to the record.
  ShootDataPtr curShoot() const { return roundRecorder.getCurRound(); }
  void SetCurShoot(const ShootDataPtr& shot) { roundRecorder.addRound(shot); }
  // The last hit of the latest shot; none after a miss.
  ShootResultPtr getFinalShoot() const;
  float ArrowSpeed() const { return ArrowSpeedFactor; }

  bool isDie() const { return curHp < 1; }
  void AddHpValue(int points);
  // Answers the points that the percentage comes to.
  int AddHpPercent(float rate);

  int arm_id = 0;
  int bow_id = 0;
  int crosshair_id = 0;
  int arrow_id = 0;
  int maxRoundIndex = 0;
  // The level.
  int choosenFieldID = 0;
  // The level's budget, in shots or in seconds.
  int initedArrowCnt = 0;
  int initedSecord = 0;
  // Each gun brings its own stock into a dungeon cell, which outlives the battle.
  bool inDungeonCell = false;
  Global::Enum_ConstraintType ConstraintType = Global::Enum_ConstraintType::Count;
  Hand curHand = Hand::LeftHand;
  GameMode mode = GameMode::Watch;
  GameType gameType = GameType::TargetPractice;
  // The pistol's bullets of the latest pull of the trigger, from 0.
  std::map<int, ShootDataPtr> curShootDataDict;
  Statistic roundRecorder;
  int curRound = 0;
  int combo = 0;
  int keyTargetId = -1;
  bool dropKey = false;
  Constants::TemporaryWeaponType tempWeaponType = Constants::TemporaryWeaponType::None;
  int MaxHp = 100;
  int curHp = 100;
  int useItemCurShootCount = 0;
  int headShot = 0;
  int kill = 0;
  bool isInfiniteCartridge = false;
  int bulletsInClip = 0;
  int currClipCapcity = 0;
  // The speed of the shot being fired, in units a second.
  float ArrowSpeedFactor = 0;

  // Raised for every bullet spent in any battle, for what counts the player's deeds. Its listeners
  // stay for the whole process.
  static inline Event<> bulletSpent{nullptr};

 private:
  int s_curArrow = 0;
  int s_curScore = 0;
  Row<pellam::WeaponDefine> _weapon;
};
