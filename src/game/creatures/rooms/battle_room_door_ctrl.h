#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"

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
