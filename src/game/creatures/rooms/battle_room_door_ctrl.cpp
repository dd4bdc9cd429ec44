/*
 * Moves a door between Closed, Playing and Opened, using one clip in both directions. A swing
 * starts only from the opposite resting state, so a call that comes during a swing does nothing.
 * Delayed callbacks end the swings, and Update measures how long the door has stood open and then
 * shuts it.
 */
#include "game/creatures/rooms/battle_room_door_ctrl.h"

#include "game/app/app.h"
#include "game/creatures/rooms/battle_room_manager.h"

namespace {

constexpr char mDoorSoundName[] = "tiemen";

}  // namespace

REGISTER_COMPONENT(BattleRoomDoorCtrl);

void BattleRoomDoorCtrl::OnCreate() {
  mAnim = GetComponent<Animation>();
  if (mAnim) mClip = mAnim->defaultClip();
}

float BattleRoomDoorCtrl::Swing(float speed) {
  mDoorState = DoorState::Playing;
  mAnim->Play(mClip);
  ClipState& clip = mAnim->State(mClip);
  clip.speed = speed;
  // Played backwards, the clip has to start at its end, since at 0 nothing would be left to play.
  clip.time = speed > 0 ? 0 : clip.length();
  PlaySound(mDoorSoundName);
  return clip.length();
}

float BattleRoomDoorCtrl::OnOpenTheDoor(int round) {
  if (mDoorState != DoorState::Closed) return 0;
  const float seconds = Swing(1);
  // A negative round schedules no callback: the state remains Playing, which neither Update nor
  // OnCloseTheDoor acts on.
  if (round >= 0) {
    mDoorOpenDuring = BattleRoomManager::Instance().GetDoorDuring(round, this);
    CallAfter(seconds, Bind([this] { mDoorState = DoorState::Opened; }));
  }
  return seconds;
}

void BattleRoomDoorCtrl::OnCloseTheDoor() {
  if (mDoorState != DoorState::Opened) return;
  mCloseDoorTimeDelta = 0;
  CallAfter(Swing(-1), Bind([this] { mDoorState = DoorState::Closed; }));
}

void BattleRoomDoorCtrl::Update() {
  if (mDoorState != DoorState::Opened) return;
  mCloseDoorTimeDelta += Time::delta();
  if (mCloseDoorTimeDelta > mDoorOpenDuring) OnCloseTheDoor();
}
