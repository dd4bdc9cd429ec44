#pragma once

#include "game/app/singleton.h"

// Every timed call of the game is one of these engine tasks, whichever face started it: it waits in
// game time, and even for 0 it calls back in a later frame. An error in the callback is logged.
Task CallLater(Action<> callback, float seconds);
Task CallWhen(Condition predicate, Action<> callback);

namespace pellam {

// The host of timed calls. They outlive the scene that asked for them, and wait in game time.
class Game : public PersistentSingleton<Game> {
 public:
  // Never calls back inside the call, even for a delay of 0.
  static TaskHandle DelayedCall(Action<> callback, float delaySec);
  // Asks `predicate` once a frame, and calls back when it holds.
  static TaskHandle WaitCallUntil(Condition predicate, Action<> callback);
  static void CancelCall(const TaskHandle& handle) { handle.Stop(); }
};

}  // namespace pellam

namespace Tarsk {

// The panel kit's host of timed calls. With no delay the callback runs at once.
class GameCoroutine : public pellam::PersistentSingleton<GameCoroutine> {
 public:
  static TaskHandle DelayedCall(Action<> callback, float delaySec);
  static void CancelCall(const TaskHandle& handle) { handle.Stop(); }
};

}  // namespace Tarsk

// The host of loading tasks: `CoroutineProvider::Instance()->StartTask(...)`.
class CoroutineProvider : public RigSingleton<CoroutineProvider> {
  void OnAwake() override { JoinBootObject(); }
};
