#pragma once

#include <cstdint>
#include <vector>

#include "game/data/util/currency.h"

enum class Hand { LeftHand, RightHand };
enum class GameMode { Watch, Play };
enum class GameType { TargetPractice, ActualCombat };

// Room-battle stage n is level kRoomStageBase + n of the tables, apart from the campaign's.
inline constexpr int kRoomStageBase = 18000;

namespace Orv::Data {

enum class WinOrLose { Win, Lose };

// The grade of a battle, from worst to best.
enum class ShootPhase : uint8_t { None, Fail, Copper, Silver, Gold, Crown };

// What the next, or the running, battle is played with.
struct PlayerParameter {
  int arm_id = 0;
  int bow_id = 0;  // The weapon.
  int crosshair_id = 0;
  int arrow_id = 0;        // The projectile.
  int choosenFieldID = 0;  // The level.
  Hand hand = Hand::LeftHand;
  GameMode mode = GameMode::Watch;
  GameType gameType = GameType::TargetPractice;
  int cellIndex = 0;  // The dungeon cell; 0 outside the dungeon.
  bool isRankLv = false;
};

// The result of a battle. Each kind of battle fills its own fields and leaves the others 0.
struct PlayerShootParam {
  int score = 0;
  int arrowed = 0;  // Shots fired.
  WinOrLose winLose = WinOrLose::Win;
  ShootPhase phase = ShootPhase::None;  // None when no result waits to be shown.
  int GoldScore = 0;
  int SilverScore = 0;
  int CopperScore = 0;
  int residueBullets = 0;
  int combo = 0;
  std::vector<Currency> getCurrencies;
  int killEnemeys = 0;
  int headShot = 0;
  int residueHp = 0;
  int currlevel = 0;
  int targetId = 0;  // The target that carried the key.
  bool dropKey = false;
  int stageId = 0;
  int goldItemRate = 0;
};

}  // namespace Orv::Data
