#pragma once

#include <functional>

#include "engine/prelude.h"

namespace ketrova {

// Carries the SDK's callbacks from its threads to the main thread, one in each frame, in the order
// of their arrival.
class MainThreadDispatcher : public Component {
 public:
  // Creates the dispatcher unless it exists.
  static void Init();
  // Safe on any thread.
  static void Invoke(std::function<void()> action);

  static inline Ref<MainThreadDispatcher> Instance;

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace ketrova
