#pragma once

#include <list>
#include <memory>

#include "engine/prelude.h"

namespace Orv::Framework {

// A task of the scheduler. Another task can await it; an empty node reads as finished.
class CoroutineNode {
 public:
  bool done() const { return !state || state->finished; }

 private:
  friend class CoroutineScheduler;

  struct State {
    Task fiber;
    bool finished = false;
    int waitForFrame = 0;
    std::optional<float> waitForTime;
    std::function<bool()> waitForCondition;
  };

  std::shared_ptr<State> state;
};

// Steps tasks that belong to no scene object, newest first. They may wait for frames, for seconds
// of game time, for a condition or for each other.
class CoroutineScheduler {
 public:
  CoroutineNode StartCoroutine(Task routine);
  void UpdateAllCoroutines(int frame, float time);

 private:
  bool IsDue(const CoroutineNode::State& node) const;
  void UpdateCoroutine(CoroutineNode::State& node) const;

  std::list<CoroutineNode> nodes;
  int currentFrame = 0;
  float currentTime = 0;
};

}  // namespace Orv::Framework
