#pragma once

#include <string>
#include <type_traits>
#include <vector>

// What the profile hands out and takes in. These are plain copies of the save file's messages: to
// change the profile, give the changed value back to it.
namespace pellam {

enum class WeaponState { Inactive, InStock, Own };
enum class MateState { MateCollecting, MateOwn };
enum class PropertyOrder { First, Second, Third, Fourth };
enum class Guide { None, FingerEnter };

// A Global::WeaponType, given either by name or as the number that the tables hold.
struct WeaponTypeId {
  static constexpr int kRifle = 0;
  static constexpr int kShotgun = 2;
  static constexpr int kMachinegun = 3;

  template <class T>
    requires std::is_enum_v<T> || std::is_same_v<T, int>
  constexpr WeaponTypeId(T type) : value(static_cast<int>(type)) {}

  int value;
};

// The stages of a task, as stored.
enum class TaskState { TaskDone, TaskPrograss, TaskCanFinish };

struct TaskData {
  int TaskID = 0;
  pellam::TaskState TaskState = pellam::TaskState::TaskDone;
  int TaskPrograssNum = 0;
  int TaskPoint = 0;
  int TaskConditionNum = 0;

  bool operator==(const TaskData&) const = default;
};

// One line of the time trial's ranking.
struct RankData {
  std::string RankingSerNum;  // The name shown.
  std::string Country;
  int ConsumeTime = 0;  // Seconds.
  int RobotRefreshCount = 0;
  int RobotID = 0;  // 0 for the player.

  bool operator==(const RankData&) const = default;
};

struct AttributeUpdateInfo {
  int AttributeID = 0;  // A WeaponProperty id.
  int AttributeLevel = 0;
  int AttributeType = 0;

  bool operator==(const AttributeUpdateInfo&) const = default;
};

// How far one weapon has been upgraded.
struct WeaponSaveInfo {
  int WeaponID = 0;
  int State = 0;
  std::vector<AttributeUpdateInfo> AttributeLevel;
  int NextWeaponID = -1;
};

// A WeaponProperty row worked out for one level.
struct AttributeInfo {
  std::string name;
  int value = 0;
  int level = 0;
  int maxLevel = 0;
  int type = -1;
};

}  // namespace pellam
