/*
 * Registers the room with the battle room manager and groups the enemy paths found beneath it by
 * their type number. Callers fetch the paths for a number, and can take single ones out so that
 * later requests no longer include them.
 */
#include "game/creatures/rooms/base_room_info.h"

#include "game/app/app.h"
#include "game/app/kit/kit_utils.h"
#include "game/creatures/monsters/enemy_path.h"
#include "game/creatures/rooms/battle_room_door_ctrl.h"
#include "game/creatures/rooms/battle_room_manager.h"
#include "game/data/local/player_proxy.h"

REGISTER_COMPONENT(BaseRoomInfo);

void BaseRoomInfo::Describe(Type<BaseRoomInfo>& type) {
  type.Field("bossDoorNode", &BaseRoomInfo::bossDoorNode)
      .Field("playerDestination", &BaseRoomInfo::playerDestination)
      .Field("moveSpeed", &BaseRoomInfo::moveSpeed)
      .Field("roomMat", &BaseRoomInfo::roomMat)
      .Field("displayAllPoint", &BaseRoomInfo::displayAllPoint);
}

void BaseRoomInfo::OnCreate() {
  BattleRoomManager::Instance().roomInfo = this;
  LoadPathNodeSuccess();
  // Paths that the scene itself lays out in the room count too.
  for (const Ref<EnemyPathfinding>& path : object()->ComponentsInChildren<EnemyPathfinding>()) {
    // Paths of type 0 or below are left out of the table.
    if (path->pathType > 0) allPaths[path->pathType].push_back(path);
  }
}

bool BaseRoomInfo::LoadPathNodeSuccess() {
  // Target practice creates no path nodes and answers false.
  if (Orv::Data::PlayerProxy::instance().param().gameType == GameType::TargetPractice) return false;
  pathNode = tarsk::Utils::CreateGameObjectWithName("PathNode/PathPointnew", object());
  return static_cast<bool>(pathNode);
}

BaseRoomInfo::Paths BaseRoomInfo::GetAllBoxPaths(int pathNum) {
  mAllBoxPaths.insert(pathNum);
  // Looking first keeps operator[] from adding an empty entry for an unknown number. The list is
  // returned by value, so a later RemoveBoxPath doesn't alter it.
  return allPaths.contains(pathNum) ? allPaths[pathNum] : Paths();
}

void BaseRoomInfo::RemoveBoxPath(int pathNum, const Ref<EnemyPathfinding>& path) {
  if (HasBoxPath(pathNum) && allPaths.contains(pathNum)) std::erase(allPaths[pathNum], path);
}
