/*
 * Runs one state at a time: FSMManager leaves the old state, enters the new one and passes it each
 * tick. The base state counts time towards a callback that runs once, while the derived states set
 * the animator's trigger or state number. They read actionState, dieState and repeatCount from the
 * EnemyCtrl, so the first two must be set before the change of state.
 */
#include "game/creatures/monsters/enemy_states.h"

#include "game/creatures/monsters/enemy_ctrl.h"

namespace {

constexpr char kStateParameter[] = "StateIndex";
constexpr char kAttackTrigger[] = "Attack";
constexpr int kCrouchState = 11;
constexpr int kJumpState = 12;
constexpr int kHeadDeathState = 13;
constexpr int kBodyDeathState = 14;
constexpr float kJumpSpeed = 10;

}  // namespace

void FSMStateBase::OnEnter(Action<> callback) {
  OnPlayComplete = std::move(callback);
  if (OnPlayComplete) stateLength = mAnimator->currentState().length;
}

void FSMStateBase::OnStay() {
  if (!OnPlayComplete) return;
  time += Time::delta();
  // The member is emptied before the call, so the callback runs once and may itself change the
  // state.
  if (time >= stateLength) std::exchange(OnPlayComplete, {})();
}

void FSMStateBase::OnExit() {
  OnPlayComplete = {};
  // OnEnter does not reset the time, so it has to be cleared here for the next entry.
  time = 0;
}

void FSMStateBase::SetRot(bool on) {
  // Mirroring is a sign flip, so a repeated call with the same value must not flip it back.
  if (on == std::exchange(changeRot, on)) return;
  mAnimator->object()->SetLocalScale(mAnimator->object()->localScale() * Vec3(-1, 1, 1));
}

void FSMManager::AddState(std::unique_ptr<FSMStateBase> state) {
  if (allState.size() < capacity) allState.push_back(std::move(state));
}

void FSMManager::ChangeState(int index, Action<> callback) {
  // A bad index throws here, before the current state is left.
  FSMStateBase& next = *allState.at(index);
  if (current >= 0) allState[current]->OnExit();
  current = index;
  next.OnEnter(std::move(callback));
}

void FSMManager::OnStay() {
  if (current >= 0) allState[current]->OnStay();
}

void EnemyAttack::OnEnter(Action<> callback) {
  OnPlayComplete = std::move(callback);
  Fire();
}

void EnemyAttack::Fire() {
  ++repeatIndex;
  time = 0;
  stateLength = mAnimator->currentState().length;
  mAnimator->SetTrigger(kAttackTrigger);
}

void EnemyAttack::OnStay() {
  // Entering has already fired once, so a repeatCount of 3 adds two shots here, each after a full
  // stateLength.
  if (repeatIndex >= enemyCtrl->repeatCount) return;
  time += Time::delta();
  if (time >= stateLength) Fire();
}

void EnemyAttack::OnExit() {
  FSMStateBase::OnExit();
  repeatIndex = 0;
  // A trigger not yet used up could otherwise start an attack after the state is left.
  mAnimator->ResetTrigger(kAttackTrigger);
}

void EnemyAction::OnEnter(Action<> callback) {
  FSMStateBase::OnEnter(std::move(callback));
  if (enemyCtrl->actionState == EnemyCtrl::ActionState::None)
    return Log::Error("exist error state");
  const bool jumps = enemyCtrl->actionState == EnemyCtrl::ActionState::ActionJump;
  mAnimator->SetInt(kStateParameter, jumps ? kJumpState : kCrouchState);
}

void EnemyAction::OnStay() {
  // The callback may reset actionState, so the jump is tested only afterwards.
  FSMStateBase::OnStay();
  if (enemyCtrl->actionState != EnemyCtrl::ActionState::ActionJump) return;
  enemyCtrl->object()->MoveAlongOwnAxes({0, 0, kJumpSpeed * Time::delta()});
}

void EnemyDie::OnEnter(Action<> callback) {
  FSMStateBase::OnEnter(std::move(callback));
  if (enemyCtrl->dieState == EnemyCtrl::HitPos::None) return Log::Error("shoot data errror");
  const bool head = enemyCtrl->dieState == EnemyCtrl::HitPos::HitHead;
  mAnimator->SetInt(kStateParameter, head ? kHeadDeathState : kBodyDeathState);
}
