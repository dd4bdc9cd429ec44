/*
 * Runs the shared drag from touch to release and calls the subscribed handlers. Update starts a
 * drag on a new touch, reports it while a finger stays down and ends it after the lift. The state
 * is static, so all processors act on the same drag.
 */
#include "game/app/input/drag_processor.h"

#include "game/app/input/input_helper.h"

namespace Orv::Util {

namespace {

void ResetDragState() {
  DragProcessor::ClearAll();
  // ClearAll leaves is_dragging as it is, so the drag has to be dropped separately.
  DragProcessor::UndoTouch();
  DragProcessor::IsWatchMode = false;
}

}  // namespace

REGISTER_COMPONENT(DragProcessor);
REGISTER_COMPONENT(InputManager);
REGISTER_FRAME_STEP(Phase::Reset, 0, ResetDragState);

void DragProcessor::StartDragging() {
  is_dragging = true;
  DragStartPos = InputHelper::TouchPos();
  OnDragStart(DragStartPos);
}

void DragProcessor::ClearAll() {
  OnDragStart.Clear();
  OnDragging.Clear();
  OnDragEnd.Clear();
  IsActivated = false;
  allowMoveInShoot = false;
  DragStartPos = {};
}

void DragProcessor::Update() {
  if (IsWatchMode || !IsActivated || isMatch) return;
  if (!is_dragging) {
    if (InputHelper::IsPressed()) StartDragging();
  } else if (InputHelper::IsPress()) {
    last_pos = InputHelper::TouchPos();
    OnDragging(last_pos);
  } else {
    // No finger is down any more and TouchPos would answer zero, so the last reported position is
    // used.
    OnDragEnd(last_pos);
    is_dragging = false;
    DragStartPos = {};
  }
}

void InputManager::SetEvent(Action<Vec3> inputStart, Action<Vec3> inputIng, Action<Vec3> inputEnd) {
  Unsubscribe();
  IsActivated = true;
  // The kept copy is what Unsubscribe later hands to Remove.
  OnDragStart.Add(m_actionInputStart = std::move(inputStart));
  OnDragging.Add(m_actionInputIng = std::move(inputIng));
  OnDragEnd.Add(m_actionInputEnd = std::move(inputEnd));
}

void InputManager::Clear() {
  IsActivated = false;
  Unsubscribe();
}

void InputManager::Unsubscribe() {
  OnDragStart.Remove(std::exchange(m_actionInputStart, {}));
  OnDragging.Remove(std::exchange(m_actionInputIng, {}));
  OnDragEnd.Remove(std::exchange(m_actionInputEnd, {}));
}

}  // namespace Orv::Util
