/*
 * Drives the weapon's animator with triggers and learns what came of them by polling its state. A
 * request stores its callbacks before it sets the trigger, and Update runs them when it finds the
 * matching state. Each callback is taken out of its slot before it runs, so staying in a state
 * does not repeat it. A new request of the same kind replaces a callback that has not run yet.
 */
#include "game/shooting/arm/arm_view.h"

#include "engine/anim/animator.h"
#include "game/shooting/shooter/shooter.h"

REGISTER_COMPONENT(pellam::ArmView);

namespace pellam {

namespace {

constexpr char kCostBullets[] = "CostBullets";

// The callback may store its successor.
void CallOnce(Action<>& callback) { std::exchange(callback, nullptr)(); }

}  // namespace

void ArmView::Describe(Type<ArmView>& type) {
  type.Field("_gunAnimator", &ArmView::gunAnimator)
      .Field("_armAnimator", &ArmView::armAnimator)
      .Field("_shellAnimator", &ArmView::shellAnimator)
      .Field("_anim", &ArmView::_anim)
      .Field("testNewModel", &ArmView::testNewModel);
}

void ArmView::Request(std::string_view trigger) const {
  if (_anim) _anim->SetTrigger(trigger);
}

void ArmView::Withdraw(std::string_view trigger) const {
  if (_anim) _anim->ResetTrigger(trigger);
}

bool ArmView::IsIn(std::string_view state) const {
  // Without testNewModel no state ever matches, so Update runs no callbacks.
  return testNewModel && _anim && _anim->currentState().IsName(state);
}

void ArmView::Idle(Action<> onIdleOnce) {
  onShootIdleOnce = std::move(onIdleOnce);
  Request("Idle");
  // Clears a raise that is still pending, which could otherwise lead straight out of Idle.
  Withdraw("Ready");
}

void ArmView::Ready(Action<> onceCallback, ReadyReached afterReady) {
  onReadyOnce = std::move(onceCallback);
  onFillAfterReady = std::move(afterReady);
  Request("Ready");
}

void ArmView::Aim() {
  // Requests not yet taken up would compete with the aim, so they are withdrawn first.
  for (const char* trigger : {"Fill", "Ready", "Reload"}) Withdraw(trigger);
  Request("Aim");
}

void ArmView::Reload(Action<> onceCallback) {
  onShootReloadOnce = std::move(onceCallback);
  Request("Reload");
}

void ArmView::Fill(int bullets, Action<> onEnterOnceCallback, Action<> onExitOnceCallback) {
  onFillEnterOnce = std::move(onEnterOnceCallback);
  onFillExitOnce = std::move(onExitOnceCallback);
  // The count is set before the trigger so that it is in place when the refill starts.
  SetRoundCostBullets(bullets);
  Request("Fill");
}

void ArmView::LayDown() {
  Withdraw("Aim");
  Withdraw("Fill");
  Request("LayDown");
}

void ArmView::LayUp() {
  Withdraw("LayDown");
  Request("LayUp");
}

void ArmView::LayUpIdle() {
  Withdraw("LayDownIdle");
  Request("LayUpIdle");
}

int ArmView::costBullets() const { return _anim ? _anim->GetInt(kCostBullets) : 0; }

void ArmView::SetRoundCostBullets(int bullets) {
  if (_anim) _anim->SetInt(kCostBullets, bullets);
}

void ArmView::SetFillWeaponSpeed(float speed) {
  // A speed of zero or less is ignored and the former one stays, so the movement cannot stand
  // still or run backwards.
  if (_anim && speed > 0) _anim->SetFloat("MulSpeed", speed);
}

void ArmView::SetFireSpeed(float speed) {
  if (_anim && speed > 0) _anim->SetFloat("FireSpeed", speed);
}

float ArmView::GetAnimLen(std::string_view clipName) const {
  return Shooter::GetClipLength(_anim, clipName);
}

void ArmView::Update() {
  if (IsIn("Fill_Before")) {
    OnFillEnter();
  } else if (IsIn("Fill_After")) {
    OnFillEnd();
  } else if (IsIn("Idle")) {
    OnIdleEnter();
  } else if (IsIn("Ready")) {
    // Runs before the once-only callback; AutoAim uses this one to go on to the aim.
    OnFillAfterReady();
    OnReadyEnter();
  } else if (IsIn("Reload")) {
    OnReloadEnter();
  }
}

void ArmView::OnFillEnter() { CallOnce(onFillEnterOnce); }

void ArmView::OnFillEnd() {
  // The count is cleared before the callback, which may start another refill; clearing it
  // afterwards would wipe the new count.
  ResetRoundCostBullets();
  CallOnce(onFillExitOnce);
}

void ArmView::OnIdleEnter() {
  // A refill that the battle waits for must not be dropped, or the shooter never gets its input
  // back.
  if (!onFillExitOnce) {
    ResetRoundCostBullets();
    Withdraw("Fill");
  }
  // Runs even while a refill is still awaited; only the clearing above is held back.
  CallOnce(onShootIdleOnce);
}

// The slot is emptied before the call, so the callback can ask for Ready again without losing its
// new successor.
void ArmView::OnFillAfterReady() { std::exchange(onFillAfterReady, nullptr)(_anim, "Ready"); }

void ArmView::OnReadyEnter() { CallOnce(onReadyOnce); }

void ArmView::OnReloadEnter() { CallOnce(onShootReloadOnce); }

}  // namespace pellam
