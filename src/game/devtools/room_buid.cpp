/*
 * Binds the columns of the room layout table to the members of a row. A column's name, its member
 * and its descriptive text are given together, so a renamed column has to be changed here.
 */
#include "game/devtools/room_buid.h"

namespace tarsk {

void RoomBuid::Columns(CSVColumns<RoomBuid>& columns) {
  // Only block passes false as its flag. The three pose columns fill optional lists, so a missing
  // list can be told from an empty one.
  columns.Add("id", &RoomBuid::id, CSVInfoAttribute{true, "id"})
      .Add("templateNum", &RoomBuid::templateNum, CSVInfoAttribute{true, "摆出来的形状编号"})
      .Add("complexName", &RoomBuid::complexName, CSVInfoAttribute{true, "形状的复杂度编号"})
      .Add("roomID", &RoomBuid::roomID, CSVInfoAttribute{true, "房间ID列表"})
      .Add("monsterIDs", &RoomBuid::monsterIDs,
           CSVInfoAttribute{true, "物品对应的target中monsterData的id（每组用 | 分隔）"})
      .Add("prefabNames", &RoomBuid::prefabNames,
           CSVInfoAttribute{true, "物品prefab名称列表（每组用 | 分隔）"})
      .Add("prefabPos", &RoomBuid::prefabPos,
           CSVInfoAttribute{true, "物品坐标列表（每组用 | 分隔，一组内用 ; 分隔）"})
      .Add("prefabScales", &RoomBuid::prefabScales,
           CSVInfoAttribute{true, "物品的缩放（每组用 | 分隔，一组内用 ; 分隔）"})
      .Add("prefabRotations", &RoomBuid::prefabRotations,
           CSVInfoAttribute{true, "物品的旋转（每组用 | 分隔，一组内用 ; 分隔）"})
      .Add("block", &RoomBuid::block, CSVInfoAttribute{false, "描述字段"});
}

}  // namespace tarsk
