#pragma once

#include "engine/prelude.h"

enum class MoveEndStatus { None, Loosing, Canceling };

namespace Orv::Util {

// Turns the touches into one drag that the whole game shares. Positions are screen pixels.
class DragProcessor : public Component {
 public:
  // Starts a drag from the finger that is down.
  static void StartDragging();
  // Forgets the drag without ending it. Only a new touch starts another.
  static void UndoTouch() { is_dragging = false; }
  static void ClearAll();

  static inline bool is_dragging = false;
  static inline Vec3 DragStartPos;
  static inline bool IsActivated = false;
  static inline bool IsWatchMode = false;
  static inline bool allowMoveInShoot = false;
  // Set by the battle once it is over, so that drags are ignored.
  static inline bool isMatch = false;

  static inline Event<Vec3> OnDragStart{nullptr};
  static inline Event<Vec3> OnDragging{nullptr};
  static inline Event<Vec3> OnDragEnd{nullptr};

 private:
  void Update() override;

  Vec3 last_pos;
};

// A drag processor with one set of handlers, which it adds and removes together.
class InputManager : public DragProcessor {
 public:
  // Also switches drag input on. The end handler may answer a MoveEndStatus, which is ignored.
  void SetEvent(Action<Vec3> inputStart, Action<Vec3> inputIng, Action<Vec3> inputEnd);
  // Also switches drag input off.
  void Clear();
  void ForceDragging() { StartDragging(); }

 private:
  void OnDestroy() override { Unsubscribe(); }
  void Unsubscribe();

  Action<Vec3> m_actionInputStart;
  Action<Vec3> m_actionInputIng;
  Action<Vec3> m_actionInputEnd;
};

}  // namespace Orv::Util
