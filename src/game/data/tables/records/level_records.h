#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Type;
}

namespace pellam {

// A level: its pay, the player's stand, its targets, wind, boss and drops. The same id keys its
// ChallengeData and FieldData rows.
struct LevelDefine {
  int ID = 0;
  int coinsStar1 = 0;  // Each star adds its own coins.
  int coinsStar2 = 0;
  int coinsStar3 = 0;
  int coinsBullet = 0;          // Unused.
  int coinsCombo = 0;           // Unused.
  int fittedWeapon = 0;         // A Global::WeaponType.
  std::string roundTargetIds;   // "5&6|7": rounds by |, targets by &.
  std::string timeTargetPrice;  // "target:currency:amount|...", paid by hits.
  std::string rewardedItems;    // "type:subType:count|...", paid by the win.
  int crownPower = 0;           // Energy marks of the crown attempt.
  float posX = 0;               // The player's stand.
  float posY = 0;
  float posZ = 0;
  float rotX = 0;
  float rotY = 0;
  float rotZ = 0;
  int gameType = 0;                      // A Global::GameType.
  int realID = 0;                        // Unused.
  float offsetX = 0;                     // Unused.
  float offsetY = 0;                     // Unused.
  float offsetZ = 0;                     // Unused.
  std::vector<std::string> attendAnims;  // One is played on entry.
  int fov = 0;                           // 0 means 50 degrees.
  float shadowPlane = 0;                 // The ground's height.
  float windMin = 0;
  float windMax = 0;
  int windChange = 0;                            // Wind updates between draws; at least 1.
  int dungonCondition = 0;                       // The score that wins a dungeon level.
  std::vector<std::string> dungonBattleRewards;  // "id:kind:count" each.
  int rankTargetScore = 0;
  std::vector<int> AttributeTypeData;       // Recommended attributes...
  std::vector<int> AttributeValueData;      // ...and their values.
  std::vector<int> requireItems;            // Unused.
  std::string DropItemFixed;                // Unused.
  std::vector<std::string> DropItemRandom;  // "levelItem#count" each.
  std::vector<int> useRouteList;
  std::vector<std::string> escapePointList;  // "x,y,z" each.
  std::vector<int> beastPool;
  std::vector<int> beastWeight;
  int beastCount = 0;
  std::vector<int> birdPool;
  std::vector<int> birdWeight;
  int birdCount = 0;
  std::vector<int> assignBeast;     // Replaces the draw from beastPool.
  float hpCoefficient = 0;          // Multiplies every target's life.
  std::vector<int> obstacleList;    // SceneObject ids.
  std::vector<int> fakeTargetList;  // Decoys.
  std::string AnimalIcon;
  int birdFlockID = 0;                 // 0 takes the field shape's.
  int CameraAnimationID = 0;           // 0 takes the field shape's.
  int bossBeast = 0;                   // A target id; 0 for no boss.
  int bossBeastRate = 0;               // Percent.
  std::vector<int> BossFirstDropList;  // Three Item ids.
  std::vector<int> BossDropList;
  std::vector<int> BossDropWeightList;
};
void Describe(engine::Type<LevelDefine>& type);

// What a level allows and what it takes to earn each grade.
struct ChallengeDataDefine {
  int ID = 0;
  int FieldID = 0;             // A FieldData id.
  int DecStaminaCnt = 0;       // Unused.
  int ConstraintType = 0;      // 1 limits the time, 2 the bullets.
  int ConstraintValue = 0;     // Seconds or bullets.
  std::vector<int> Condition;  // Scores for copper, silver, gold and perhaps the crown.
  int Reward_ID_1 = 0;         // Unused.
};
void Describe(engine::Type<ChallengeDataDefine>& type);

// A named round of targets. Levels list their rounds themselves, so nothing reads this table.
struct RoundTargetDefine {
  int ID = 0;
  std::string targetIds;
};
void Describe(engine::Type<RoundTargetDefine>& type);

// A path that creatures walk.
struct RouteDefine {
  int ID = 0;
  int type = 0;                        // Matched with a target's RouteType.
  std::vector<std::string> pointList;  // "x,y,z" each.
  std::vector<int> useTimeList;        // Seconds to stand at each point.
};
void Describe(engine::Type<RouteDefine>& type);

// A static obstacle that a level places.
struct SceneObjectDefine {
  int ID = 0;
  std::string ResourceName;  // Under Prefabs/Obstacle.
  std::string Position;      // "x,y,z", like the next two.
  std::string Rotation;
  std::string Scale;
};
void Describe(engine::Type<SceneObjectDefine>& type);

}  // namespace pellam
