#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace Orv::Util {

enum class QueuePoolState { Working = 1, Eagering };

// A queue that is served, in order, by a thread of its own.
template <class T>
class QueuePool {
 public:
  explicit QueuePool(std::function<void(T&)> serve)
      : worker(std::move(serve)), WorkThread([this] { Run(); }) {}
  ~QueuePool() { Join(); }

  QueuePoolState State() const { return state; }

  // False once the pool has been told to quit.
  bool Enqueue(T item) {
    const std::lock_guard lock(locker);
    if (!Loop) return false;
    Pool.push_back(std::move(item));
    changed.notify_all();
    return true;
  }

  // Only signals, so the thread itself may call it. What was accepted still runs.
  void QuitQueuePool() {
    const std::lock_guard lock(locker);
    Loop = false;
    changed.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(locker);
    changed.wait(lock, [this] { return Pool.empty() && state == QueuePoolState::Eagering; });
  }

  void Join() {
    QuitQueuePool();
    if (WorkThread.joinable()) WorkThread.join();
  }

 private:
  void Run() {
    std::unique_lock lock(locker);
    while (true) {
      changed.wait(lock, [this] { return !Pool.empty() || !Loop; });
      if (Pool.empty()) return;
      state = QueuePoolState::Working;
      {
        T item = std::move(Pool.front());
        Pool.pop_front();
        lock.unlock();
        worker(item);
      }
      lock.lock();
      state = QueuePoolState::Eagering;
      changed.notify_all();
    }
  }

  std::mutex locker;
  std::condition_variable changed;
  std::deque<T> Pool;
  bool Loop = true;
  std::atomic<QueuePoolState> state = QueuePoolState::Eagering;
  std::function<void(T&)> worker;
  std::thread WorkThread;
};

}  // namespace Orv::Util
