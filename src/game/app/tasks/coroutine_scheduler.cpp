/*
 * Runs a list of tasks in step with the frame and time the caller passes in. Each update walks the
 * list, steps the tasks that are due and stores the wait each one yields next; finished tasks are
 * removed after the walk. The node given to the caller shares its state with the listed one, so
 * both see the task end.
 */
#include "game/app/tasks/coroutine_scheduler.h"

#include "game/app/framework/orv_exception.h"

namespace Orv::Framework {

CoroutineNode CoroutineScheduler::StartCoroutine(Task routine) {
  CoroutineNode node;
  if (!routine) return node;
  node.state = std::make_shared<CoroutineNode::State>();
  node.state->fiber = std::move(routine);
  nodes.push_front(node);
  return node;
}

void CoroutineScheduler::UpdateAllCoroutines(int frame, float time) {
  currentFrame = frame;
  currentTime = time;
  // New nodes go to the front, which the walk has already left behind.
  for (const CoroutineNode& node : nodes) {
    Guarded(nullptr, [&] {
      if (IsDue(*node.state)) UpdateCoroutine(*node.state);
    });
  }
  nodes.remove_if([](const CoroutineNode& node) { return node.done(); });
}

// A time wait is checked before a condition, and a condition before a frame. A new node has
// neither of the first two and waits for frame 0.
bool CoroutineScheduler::IsDue(const CoroutineNode::State& node) const {
  if (node.waitForTime) return currentTime >= *node.waitForTime;
  if (node.waitForCondition) return node.waitForCondition();
  return currentFrame >= node.waitForFrame;
}

void CoroutineScheduler::UpdateCoroutine(CoroutineNode::State& node) const {
  // Old waits go first: a time left over would hide a later frame wait from IsDue.
  node.waitForTime.reset();
  node.waitForCondition = nullptr;
  // Set first, because a step that fails has ended its task too.
  node.finished = true;
  if (!node.fiber.Step()) {
    node.fiber = {};
    return;
  }
  node.finished = false;

  const Wait& wait = node.fiber.wait();
  switch (wait.kind) {
    case Wait::Kind::Frames:
      // Three frames yielded in frame 10 make the task due in frame 13.
      node.waitForFrame = currentFrame + static_cast<int>(wait.amount);
      break;
    case Wait::Kind::Seconds:
      node.waitForTime = currentTime + wait.amount;
      break;
    case Wait::Kind::Condition:
      node.waitForCondition = wait.condition;
      break;
    default:
      throw OrvException(
          Format("CoroutineScheduler: Unexpected coroutine yield type: {0}", EnumName(wait.kind)));
  }
}

}  // namespace Orv::Framework
