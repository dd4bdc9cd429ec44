// The step chains that walk an animal along its route and make it run.

#include "game/creatures/animals/herd.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/targets/object/target_object.h"

namespace {

using Tarsk::WorkControl::TimerClass;

// Added to the agent's stopping distance, as an agent may halt a hair outside it: with a stopping
// distance of 0.5, Arrive accepts 0.505 but not 0.52.
constexpr float kArrivalSlack = 0.01f;

}  // namespace

class NormalBehavior::AnimalStep : public Tarsk::WorkControl::Step {
 public:
  explicit AnimalStep(NormalBehavior& animal) : s_normalBehavior(&animal) {}

  void OnStart() override {}
  void OnUpdate(float deltaTime) override {}
  void OnEnd() override {}
  bool CanEnd() override { return true; }

 protected:
  Ref<NormalBehavior> s_normalBehavior;
};

// Stands for a while, then walks on.
class NormalBehavior::TimerStep : public AnimalStep {
 public:
  explicit TimerStep(NormalBehavior& animal, float seconds = 0)
      : AnimalStep(animal), timerClass(seconds) {}

  void OnUpdate(float deltaTime) override { timerClass.Update(deltaTime); }
  bool CanEnd() override { return timerClass.IsTimerOver(); }
  // A chain that ends in a timer leads back to the route here. MoveToPoint03 inherits this, which
  // makes the route an endless round.
  void OnEnd() override { s_normalBehavior->NewXunLu(); }

 protected:
  TimerClass timerClass;
};

// Sets off for the next route point once the legs are moving.
class NormalBehavior::MoveToPoint01 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;

  // Move takes BeginRouteLeg as its callback, and that sets s_isMove, for which CanEnd waits. With
  // an empty route the animal only idles and the chain stays at this step.
  void OnStart() override {
    NormalBehavior& animal = *s_normalBehavior;
    if (!animal.animatorController) return;
    if (animal.s_lujingArray.empty()) return animal.animatorController->Idle();
    animal.animatorController->Move(animal.m_walk.aniMixing,
                                    animal.Bind(&NormalBehavior::BeginRouteLeg));
  }
  bool CanEnd() override { return s_normalBehavior->s_isMove; }
};

// Waits for the arrival.
class NormalBehavior::MoveToPoint02 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;

  bool CanEnd() override { return s_normalBehavior->Arrive(); }
};

// Stands at the route point for as long as the route says.
class NormalBehavior::MoveToPoint03 : public TimerStep {
 public:
  using TimerStep::TimerStep;

  // The wait is known only now, because LeaveRoutePoint reads it from the route as it moves the
  // index on.
  void OnStart() override {
    timerClass.maxTime = static_cast<float>(s_normalBehavior->LeaveRoutePoint());
  }
};

// Sets off on a run once the legs are moving.
class NormalBehavior::Run01 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;

  void OnStart() override {
    NormalBehavior& animal = *s_normalBehavior;
    if (!animal.animatorController) return;
    const float blend = (animal.IsWalkMove ? animal.m_walk : animal.m_run).aniMixing;
    animal.animatorController->Move(blend, animal.Bind(&NormalBehavior::BeginRun, blend));
  }
  bool CanEnd() override { return s_normalBehavior->s_isMove; }
};

// Does what the run was for.
class NormalBehavior::Run03 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;

  void OnStart() override { s_normalBehavior->EndRun(); }
};

// The running chain is flagged to stop before its handle is replaced, so that two chains do not
// drive one animal. The call may come from a step of that very chain: TimerStep::OnEnd gets here
// through NewXunLu.
template <class... Steps>
void NormalBehavior::StartChain(Owned<Steps>... steps) {
  if (!alive() || !navMeshAgent) return;
  if (s_stepControllClass) s_stepControllClass->needStop = true;
  s_stepControllClass = Tarsk::WorkControl::StepWorkingClass::Run(
      BindWeak(&NormalBehavior::CanWork), std::move(steps)...);
}

bool NormalBehavior::CanWork() { return object()->activeInHierarchy() && !IsDead(); }

void NormalBehavior::RandomDelay() {
  StartChain(MakeOwned<TimerStep>(*this, Random::Range(0.0f, m_delayMaxTime)));
}

void NormalBehavior::AlertAction() {
  StopNavWork();
  StartChain(MakeOwned<TimerStep>(*this, m_alertTime));
}

void NormalBehavior::NewXunLu() {
  StopNavWork();
  StartChain(MakeOwned<MoveToPoint01>(*this), MakeOwned<MoveToPoint02>(*this),
             MakeOwned<MoveToPoint03>(*this));
}

void NormalBehavior::NewRun() {
  StopNavWork();
  StartChain(MakeOwned<Run01>(*this), MakeOwned<MoveToPoint02>(*this), MakeOwned<Run03>(*this));
}

void NormalBehavior::Run() {
  IsWalkMove = false;
  NewRun();
}

void NormalBehavior::Walk() {
  IsWalkMove = true;
  NewRun();
}

// The blend is not clamped, so a value above 1 exceeds m_maxSpeed: for speeds 1 to 5, a blend of
// 1.5 gives 7. A multiplier of 2 makes that 14, and a lone animal of scale 0.5 gets 7.
void NormalBehavior::SetSpeed(float blend) {
  // A herd keeps together whatever the size of its members.
  const bool inHerd = targetObject->leader || targetObject->follower;
  navMeshAgent->speed = math::LerpUnclamped(m_minSpeed, m_maxSpeed, blend) *
                        animatorController->moveMultiplier *
                        (inHerd ? 1 : object()->localScale().x);
}

void NormalBehavior::SetOff() {
  s_isMove = true;
  navMeshAgent->stopped = false;
  if (targetObject->leader) targetObject->leader->Move();
}

void NormalBehavior::BeginRouteLeg() {
  animatorController->PlayEffect();
  // A repeated callback during a leg refreshes only the effect and the speed, and the destination
  // stays.
  if (!s_isMove) {
    SetOff();
    navMeshAgent->SetDestination(GetLujingNextPoint());
  }
  SetSpeed(m_walk.aniMixing);
}

bool NormalBehavior::Arrive() {
  const float left = Distance(navMeshAgent->destination(), object()->position());
  // Until s_isMove is set, the agent's destination may still be that of an earlier leg, so the
  // distance alone proves nothing.
  if (!s_isMove || left >= navMeshAgent->stoppingDistance + kArrivalSlack) return false;
  StopNavWork();
  if (targetObject->follower) targetObject->follower->ArrivedAssignPos();
  if (targetObject->leader) targetObject->leader->StopMove();
  return true;
}

// The wait is read before the index moves on: in a route of 3 points, index 2 yields the third
// point's time and becomes 0. An empty route returns early, as the modulo would divide by zero. A
// wait below 1 does not call Idle.
int NormalBehavior::LeaveRoutePoint() {
  if (s_lujingArray.empty()) return 0;
  const int count = static_cast<int>(s_lujingArray.size());
  const int wait = s_lujingArray[m_index % count].timeLength;
  m_index = (m_index + 1) % count;
  if (wait >= 1) animatorController->Idle();
  return wait;
}
