#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/prelude.h"

class EnemyCtrl;

// A state of a gunman. Given a callback, it calls it once the animator's state has played through.
class FSMStateBase {
 public:
  FSMStateBase(Ref<Animator> animator, Ref<EnemyCtrl> enemy)
      : mAnimator(std::move(animator)), enemyCtrl(std::move(enemy)) {}
  virtual ~FSMStateBase() = default;

  virtual void OnEnter(Action<> callback);
  virtual void OnStay();
  virtual void OnExit();
  // Mirrors the animated model, or undoes that.
  void SetRot(bool on);

 protected:
  Ref<Animator> mAnimator;
  Ref<EnemyCtrl> enemyCtrl;
  Action<> OnPlayComplete;
  float stateLength = 0;
  float time = 0;

 private:
  bool changeRot = false;
};

// Holds a fixed number of states, of which at most one is current.
class FSMManager {
 public:
  explicit FSMManager(size_t stateCount) : capacity(stateCount) {}

  // One beyond the number is dropped.
  void AddState(std::unique_ptr<FSMStateBase> state);
  void ChangeState(int index, Action<> callback = {});
  void OnStay();
  // -1 before the first change.
  int curStateIndex() const { return current; }

 private:
  size_t capacity;
  std::vector<std::unique_ptr<FSMStateBase>> allState;
  int current = -1;
};

// Walking and waiting need nothing beyond the base.
using EnemyMove = FSMStateBase;
using EnemyInterimState = FSMStateBase;

// Fires a series of shots, one for each run of the clip.
class EnemyAttack : public FSMStateBase {
 public:
  using FSMStateBase::FSMStateBase;

  void OnEnter(Action<> callback) override;
  void OnStay() override;
  void OnExit() override;

 private:
  void Fire();

  int repeatIndex = 0;
};

// Crouches, or leaps forward.
class EnemyAction : public FSMStateBase {
 public:
  using FSMStateBase::FSMStateBase;

  void OnEnter(Action<> callback) override;
  void OnStay() override;
};

// Falls as the killing shot demands.
class EnemyDie : public FSMStateBase {
 public:
  using FSMStateBase::FSMStateBase;

  void OnEnter(Action<> callback) override;
};
