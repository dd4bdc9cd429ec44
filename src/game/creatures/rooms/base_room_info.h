#pragma once

#include <map>
#include <set>

#include "engine/prelude.h"
#include "engine/render/material.h"

class BattleRoomDoorCtrl;
class EnemyPathfinding;

// A room in the scene, with the paths that monsters take through it.
class BaseRoomInfo : public Component {
 public:
  using Paths = std::vector<Ref<EnemyPathfinding>>;

  static void Describe(Type<BaseRoomInfo>& type);

  // The paths of that number that are left. One that a box takes is gone for monsters too.
  Paths GetAllBoxPaths(int pathNum);
  bool HasBoxPath(int pathNum) const { return mAllBoxPaths.contains(pathNum); }
  void RemoveBoxPath(int pathNum, const Ref<EnemyPathfinding>& path);
  void ClearBoxPathForStage() { mAllBoxPaths.clear(); }

  // By path number.
  std::map<int, Paths> allPaths;
  // Opens when the player leaves the room.
  Ref<BattleRoomDoorCtrl> bossDoorNode;
  // Where the walk out of the room leads, and how fast the player goes there.
  Ref<SceneObject> playerDestination;
  float moveSpeed = 30;
  // The look of the room's ground and whether its path points are drawn, for the level designer.
  Asset<Material> roomMat;
  bool displayAllPoint = true;

 private:
  void OnCreate() override;

  bool LoadPathNodeSuccess();

  Ref<SceneObject> pathNode;
  // The numbers that boxes have asked for.
  std::set<int> mAllBoxPaths;
};
