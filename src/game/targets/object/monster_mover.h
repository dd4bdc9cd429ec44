#pragma once

// The controller that walks a room battle's monster, as the monster's traits drive it.
class MonsterMover {
 public:
  virtual ~MonsterMover() = default;

  virtual void MonsterActive() = 0;
  // A box is put at the start of its path, and stays there.
  virtual void BoxActive() = 0;
  virtual void ResetMoveSpeed(float speed) = 0;
};
