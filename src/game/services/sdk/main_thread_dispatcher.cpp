/*
 * Keeps a locked queue that Invoke fills from any thread and Update empties by one action a frame.
 * Actions queued before Init wait until the component exists.
 */
#include "game/services/sdk/main_thread_dispatcher.h"

#include <deque>
#include <mutex>

namespace ketrova {
namespace {

std::mutex queueLock;
std::deque<std::function<void()>> _actions;

// The action leaves the queue under the lock but runs after its release, so it may call Invoke
// itself without deadlocking.
std::function<void()> TakeNext() {
  const std::scoped_lock lock(queueLock);
  if (_actions.empty()) return nullptr;
  auto action = std::move(_actions.front());
  _actions.pop_front();
  return action;
}

void DropSdkCallbacks() {
  const std::scoped_lock lock(queueLock);
  _actions.clear();
}

}  // namespace

REGISTER_COMPONENT(MainThreadDispatcher);
REGISTER_FRAME_STEP(Phase::Reset, 0, DropSdkCallbacks);

void MainThreadDispatcher::Init() {
  if (Instance) return;
  Instance =
      SceneObject::Create("__MAIN_THREAD_DISPATCHER__")->AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::Invoke(std::function<void()> action) {
  const std::scoped_lock lock(queueLock);
  _actions.push_back(std::move(action));
}

void MainThreadDispatcher::OnCreate() { Scenes::Persist(object()); }

void MainThreadDispatcher::Update() {
  if (const auto action = TakeNext()) action();
}

}  // namespace ketrova
