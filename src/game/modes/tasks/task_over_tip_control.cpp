/*
 * Shows queued tip texts half a second apart, each in a pooled object that goes back after two
 * seconds, so up to four can be on screen together. The stored handle marks the pause: while it is
 * set, AddTip only queues, and the delayed call takes the next text.
 */
#include "game/modes/tasks/task_over_tip_control.h"

#include "engine/ui/text.h"
#include "game/app/kit/object_pool.h"
#include "game/app/tasks/game.h"

using Tarsk::ObjectPool;

namespace {

constexpr std::string_view kTipName = "TaskOverTip";

Ref<ObjectPool> EnsurePool() {
  if (!ObjectPool::Instance()) SceneObject::Create("ObjectPool")->AddComponent<ObjectPool>();
  return ObjectPool::Instance();
}

}  // namespace

void TaskOverTipControl::AddTip(std::string content) {
  s_tipQueue.push(std::move(content));
  Work();
}

void TaskOverTipControl::Work() {
  if (s_tipQueue.empty() || s_workCoroutine) return;
  const std::string content = std::move(s_tipQueue.front());
  s_tipQueue.pop();
  s_workCoroutine =
      pellam::Game::DelayedCall(BindWeak(&TaskOverTipControl::DelayWork), ContinuousCreationDelay);
  CreatTipUI(content);
}

void TaskOverTipControl::DelayWork() {
  // The handle must be cleared first, or Work would take the pause as still running and return.
  s_workCoroutine = {};
  Work();
}

void TaskOverTipControl::CreatTipUI(const std::string& content) {
  const Ref<SceneObject> tip =
      EnsurePool()->Pop(ObjectPool::PoolType::UI_permanent, kTipName, UILoadPath);
  if (!tip) return;
  tip->SetName(std::string(kTipName));
  tip->Find("BG/Text")->GetComponent<Text>()->SetText(content);

  const auto putAway = [](const Ref<SceneObject>& tip) {
    // A tip that is already inactive is not pushed again.
    if (tip && tip->activeSelf()) EnsurePool()->Push(tip);
  };
  pellam::Game::DelayedCall(Detached(putAway, tip), SelfDestoryTime);
}
