#pragma once

#include <map>

#include "engine/prelude.h"

class BattleRoomDoorCtrl;

// A point of a monster's path.
class PathPointInfo : public Component {
 public:
  Vec3 postion() const { return object()->position(); }
};

// One way through a room: waypoints to walk in order, then attack points to patrol.
class EnemyPathfinding : public Component {
 public:
  using Points = std::vector<Ref<PathPointInfo>>;

  static void Describe(Type<EnemyPathfinding>& type);

  // The time that monsters take to pass the door in a round; 0 if none was recorded.
  void AddMoveTime(int round, float time) { mMoveEnemyTime[round] = time; }
  float GetMoveTime(int round) const;

  // The room lists only the paths whose number is above 0.
  int pathType = 0;
  Points waypoints;
  Points attackPoints;
  Ref<BattleRoomDoorCtrl> roomDoor;

 private:
  std::map<int, float> mMoveEnemyTime;
};

// An aid for laying paths out: its colour tells whether it stands on walkable ground.
class NavPoint : public Component {
 public:
  static void Describe(Type<NavPoint>& type);

  bool IsOnSurface() const;
  void ShowPlacement();

 private:
  Color okColor = Color::Blue();
  Color noOkColor = Color::Red();
};
