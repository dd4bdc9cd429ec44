/*
 * Runs scripted steps from the fixed update. StepWorkingClass walks its sequences, each sequence
 * works its current step, and a step starts itself on its first Work. A sequence that is over, or
 * whose condition fails, is released without a call to OnEnd.
 */
#include "game/app/kit/step_control.h"

namespace Tarsk::WorkControl {

REGISTER_COMPONENT(StepWorkingClass);

void Step::Work(float deltaTime) {
  if (!std::exchange(s_isWorked, true)) OnStart();
  OnUpdate(deltaTime);
}

void StepControllClass::Work(float deltaTime) {
  if (Over()) return;
  Step& step = *s_stepArray[s_index];
  step.Work(deltaTime);
  if (!step.CanEnd()) return;
  step.OnEnd();
  // The next step starts on the next call, even when this one ended on its first update.
  ++s_index;
}

Ref<StepWorkingClass> StepWorkingClass::Obtain() {
  return instance ? instance
                  : SceneObject::Create(" StepWorkingClass")->AddComponent<StepWorkingClass>();
}

Ref<StepControllClass> StepWorkingClass::AddStepControll(Owned<StepControllClass> sequence) {
  return s_stepControllClassList.emplace_back(std::move(sequence));
}

void StepWorkingClass::OnCreate() {
  if (instance) return DestroyNow(Ref<Component>(this));
  instance = this;
}

void StepWorkingClass::FixedUpdate() {
  if (!canWork) return;
  // By index, because a step may add a sequence, which is then worked in this same walk.
  for (size_t i = 0; i < s_stepControllClassList.size(); ++i) {
    StepControllClass& sequence = *s_stepControllClassList[i];
    // Set only after the work has returned, so a sequence whose work is cut short is dropped like
    // a finished one.
    bool keep = false;
    Guarded(this, [&] {
      if (sequence.Over() || !sequence.workCondition()) return;
      sequence.Work(Time::kFixedSeconds * timeScale);
      keep = true;
    });
    // A step may have destroyed this runner, and OnDestroy clears the list that the index points
    // into.
    if (!keep && alive()) s_stepControllClassList[i].Reset();
  }
  std::erase_if(s_stepControllClassList, [](const auto& sequence) { return !sequence; });
}

void StepWorkingClass::OnDestroy() { s_stepControllClassList.clear(); }

}  // namespace Tarsk::WorkControl
