#pragma once

#include "engine/prelude.h"

namespace Tarsk::WorkControl {

// One stage of a scripted behaviour.
class Step : public Object {
 public:
  // Starts the step the first time, then updates it.
  void Work(float deltaTime);

  virtual void OnStart() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnEnd() = 0;
  virtual bool CanEnd() = 0;

 private:
  bool s_isWorked = false;
};

// Steps that run one after the other for as long as a condition holds.
class StepControllClass : public Object {
 public:
  using InspectFuction = Condition;

  StepControllClass(std::vector<Owned<Step>> stepArray, InspectFuction condition)
      : workCondition(std::move(condition)), s_stepArray(std::move(stepArray)) {}

  void Work(float deltaTime);
  bool Over() const { return needStop || s_index >= s_stepArray.size(); }

  InspectFuction workCondition;
  // Drops the sequence without ending its current step.
  bool needStop = false;

 private:
  std::vector<Owned<Step>> s_stepArray;
  size_t s_index = 0;
};

// Owns the scene's sequences and works each of them once in every fixed step.
class StepWorkingClass : public Component {
 public:
  static inline Ref<StepWorkingClass> instance;

  // Runs the steps on the scene's runner, which is made when there is none. The answer reads false
  // once the sequence is over: `Run(Bind(&Deer::IsAlive), MakeOwned<Wait>(2), MakeOwned<Flee>())`.
  template <class... Steps>
  static Ref<StepControllClass> Run(Condition condition, Owned<Steps>... steps) {
    std::vector<Owned<Step>> list;
    (list.emplace_back(std::move(steps)), ...);
    return Obtain()->AddStepControll(
        MakeOwned<StepControllClass>(std::move(list), std::move(condition)));
  }
  static Ref<StepWorkingClass> Obtain();

  Ref<StepControllClass> AddStepControll(Owned<StepControllClass> sequence);

  float timeScale = 1;
  bool canWork = true;

 private:
  void OnCreate() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  std::vector<Owned<StepControllClass>> s_stepControllClassList;
};

// A countdown that its owner advances.
class TimerClass {
 public:
  explicit TimerClass(float seconds = 0) : maxTime(seconds) {}

  void Update(float deltaTime) { s_currentTime += deltaTime; }
  bool IsTimerOver() const { return maxTime <= s_currentTime; }

  float maxTime;
  float s_currentTime = 0;
};

}  // namespace Tarsk::WorkControl
