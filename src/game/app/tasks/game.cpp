/*
 * Wraps a callback in a task that first waits for a delay or a condition, and starts it on the
 * singleton of the class that was asked.
 */
#include "game/app/tasks/game.h"

Task CallLater(Action<> callback, float seconds) {
  co_await Seconds(seconds);
  RunGuarded(callback);
}

Task CallWhen(Condition predicate, Action<> callback) {
  co_await Until([predicate] { return predicate(); });
  RunGuarded(callback);
}

TaskHandle pellam::Game::DelayedCall(Action<> callback, float delaySec) {
  return instance()->StartTask(CallLater(std::move(callback), delaySec));
}

TaskHandle pellam::Game::WaitCallUntil(Condition predicate, Action<> callback) {
  return instance()->StartTask(CallWhen(std::move(predicate), std::move(callback)));
}

TaskHandle Tarsk::GameCoroutine::DelayedCall(Action<> callback, float delaySec) {
  // Only a positive delay makes a task; otherwise the callback has already run when the empty
  // handle is returned.
  if (delaySec > 0) return instance()->StartTask(CallLater(std::move(callback), delaySec));
  callback();
  return {};
}
