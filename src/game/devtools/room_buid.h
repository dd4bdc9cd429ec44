#pragma once

#include "game/devtools/csv_helper.h"

namespace tarsk {

// A row of the room layouts: the shape that is laid out, its complexity, the rooms, and the items
// placed in it with their monsters, templates and poses.
struct RoomBuid : CSVDataBase {
  static void Columns(CSVColumns<RoomBuid>& columns);

  bool operator==(const RoomBuid&) const = default;

  int id = 0;
  int templateNum = 0;
  std::string complexName;
  int roomID = 0;
  std::vector<int> monsterIDs;
  std::vector<std::string> prefabNames;
  std::optional<std::vector<Vec3>> prefabPos;
  std::optional<std::vector<Vec3>> prefabScales;
  std::optional<std::vector<Vec3>> prefabRotations;
  std::string block;
};

}  // namespace tarsk
