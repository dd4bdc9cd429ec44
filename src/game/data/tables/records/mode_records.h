#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Type;
}

namespace pellam {

// A daily or main task.
struct TaskDefine {
  int ID = 0;
  int TaskType = 0;         // A TaskManager::TaskTab.
  int TaskContent = 0;      // A Language id: {0} is the object, {1} the amount.
  int TaskCondition = 0;    // A TaskManager::TaskConditionType.
  int ConditionParam1 = 0;  // The target, level or weapon meant.
  int ConditionParam2 = 0;  // The amount to reach.
  int TaskReward = 0;       // Dollars.
  int TaskPoint = 0;
  int UnlockTask = 0;  // A TaskManager::UnLockTaskType.
  int UnlockParam1 = 0;
};
void Describe(engine::Type<TaskDefine>& type);

// What task points buy. Rows rise in ExchangePoint.
struct TaskAwardDefine {
  int ID = 0;
  int ExchangeType = 0;  // 0 coins, 1 a weapon.
  int ExchangePoint = 0;
  int ExchangeParam1 = 0;  // The weapon.
  int ExchangeParam2 = 0;  // The coins.
};
void Describe(engine::Type<TaskAwardDefine>& type);

// A lottery prize of fragments.
struct RewardDatasDefine {
  int ID = 0;
  int RewardID = 0;
  std::string Name;
  int RewardType = 0;  // 0 a weapon, 1 mate equipment.
  int RewardCount = 0;
  std::string RewardIcon;
  int RewardWeights = 0;
};
void Describe(engine::Type<RewardDatasDefine>& type);

// Three boxes of fragments that open at rising totals of stars or crowns.
struct TreasureBoxDefine {
  int id = 0;
  int exchangeType = 0;  // 0 stars, otherwise crowns.
  int exchangeCount1 = 0;
  int exchangeCount2 = 0;
  int exchangeCount3 = 0;
  int oldexchanageCount = 0;  // Where the first box's bar starts.
  int fragmentCount1 = 0;
  int fragmentCount2 = 0;
  int fragmentCount3 = 0;
  int gunID = 0;
  int orderIndex = 0;
  int treasureDropType = 0;
};
void Describe(engine::Type<TreasureBoxDefine>& type);

// One step of the time trial.
struct RankingDataDefine {
  int ID = 0;
  std::vector<int> LeaderboardLevels;  // One is drawn.
};
void Describe(engine::Type<RankingDataDefine>& type);

// A rival in the time trial, whose time improves step by step.
struct RankRobotDefine {
  int id = 0;
  std::string robotName;
  std::string robotSerNum;
  std::string robotCountry;
  int robotstep = 0;  // Seconds gained with each refresh.
  int stepCount = 0;
  int periodNum = 0;
  int baseTime = 0;
};
void Describe(engine::Type<RankRobotDefine>& type);

// The rivals' time limits in each period. The first row that the round has reached applies.
struct RankRoundDefine {
  int id = 0;
  int roundMin = 0;
  int roundMax = 0;  // Unused.
  std::vector<int> rankTimeLimit1;
  std::vector<int> rankTimeLimit2;
  std::vector<int> rankTimeLimit3;
  std::vector<int> rankTimeLimit4;
  std::vector<int> rankTimeLimit5;
  std::vector<int> rankTimeLimit6;
};
void Describe(engine::Type<RankRoundDefine>& type);

// The layout of a dungeon.
struct DungonMapDefine {
  int ID = 0;
  std::vector<int> mapContent;  // The DungonKinds id of each cell from 1; 0 for none.
  int backgroundHeight = 0;
};
void Describe(engine::Type<DungonMapDefine>& type);

// The place and the neighbours of the cell with this number, on every map.
struct DungonInfoDefine {
  int ID = 0;
  std::vector<int> openNumber;  // Cells that open from here.
  std::vector<int> brokenNumber;
  std::vector<int> seeNumber;
  float posX = 0;
  float posY = 0;
  float posZ = 0;
  int rowNum = 0;
};
void Describe(engine::Type<DungonInfoDefine>& type);

// What a dungeon cell holds.
struct DungonKindsDefine {
  int ID = 0;
  int dungonType = 0;
  int bossBox = 0;
  std::vector<int> dungonLevels;         // One is drawn.
  std::vector<std::string> gunAwards;    // "weapon:weight" each.
  std::vector<std::string> equipAwards;  // "equipment:weight" each.
  int talentAward = 0;
  int fixedGoldAward = 0;
};
void Describe(engine::Type<DungonKindsDefine>& type);

// Something to buy in the store.
struct PurchaseProductDefine {
  int ID = 0;
  int IsRemoveBanner = 0;
  int IsRemoveAD = 0;
  int IapType = 0;
  std::string ProductId;
  float Price = 0;
};
void Describe(engine::Type<PurchaseProductDefine>& type);

}  // namespace pellam
