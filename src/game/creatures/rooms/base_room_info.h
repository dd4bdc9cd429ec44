#pragma once

#include <map>
#include <set>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/render/material.h"

class EnemyPathfinding;

// A door that its animation's default clip opens.
class BattleRoomDoorCtrl : public Component {
 public:
  enum class DoorState { Closed, Opened, Playing };

  // Answers how long that takes; 0 unless it was closed. With a round below 0 it stays open.
  float OnOpenTheDoor(int round);
  void OnCloseTheDoor();

  DoorState mDoorState = DoorState::Closed;

 private:
  void OnCreate() override;
  void Update() override;

  float Swing(float speed);

  Ref<Animation> mAnim;
  // The clip that swings the door open, played backwards to shut it.
  std::string mClip;
  float mDoorOpenDuring = 0;
  float mCloseDoorTimeDelta = 0;
};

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
