#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/data/tables/records/level_records.h"
#include "game/data/tables/records/target_records.h"

namespace RoundTarget {
// The round of each target id in a text such as "5&6|7". A piece that is no number, or repeats an
// id, is logged and skipped.
engine::OrderedMap<int, int> GetRoundTargetDict(std::string_view roundTargetIds);
}  // namespace RoundTarget

// The draws that decide which target rows a level is played with.
namespace LevelRoster {
// `count` ids by weight, with repeats.
std::vector<int> GetRandomArray(const std::vector<int>& pool, const std::vector<int>& weights,
                                int count);
// The level's animals, and its boss if it comes out this time.
std::vector<int> GetAnimalArray(const pellam::LevelDefine& level);
// Animals, birds and decoys, in that order.
std::vector<int> Draw(const pellam::LevelDefine& level);
// How many followers a boss wants.
int DrawFollowNum(const pellam::TargetDataDefine& boss);

bool CheckLevelKey(int fieldID);
bool IsKeyTarget(const pellam::TargetDataDefine& row);
// Its key has been collected, or cannot be in this battle.
bool IsLeftOut(const pellam::TargetDataDefine& row, int fieldID);
}  // namespace LevelRoster

// Deals a level's routes out to its targets, each once for as long as they last.
class RouteDealer {
 public:
  // The route of a target that walks none.
  static constexpr int kNoRoute = -1;

  explicit RouteDealer(const std::vector<int>& useRouteList);

  // kNoRoute for a target that walks none, and in a level that has none.
  int Deal(const pellam::TargetDataDefine& row);

 private:
  struct RouteData {
    int routeID = 0;
    int routeType = 0;
    bool isUse = false;
  };

  std::optional<int> RandomOneValue(int wantedType);

  std::vector<RouteData> routes;
};
