#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
}

namespace pellam {

// Turns requests into the triggers of the arm's animator, and calls back once when it reaches the
// state asked for. An arm that is driven by plain clips only keeps its three reload animators here.
class ArmView : public Component {
 public:
  using ReadyReached = Action<Ref<Animator>, std::string>;

  static void Describe(Type<ArmView>& type);

  void Idle(Action<> onIdleOnce);
  void Ready(Action<> onceCallback = {}, ReadyReached afterReady = {});
  void Aim();
  void Fire() { Request("Fire"); }
  void Reload(Action<> onceCallback);
  void Relax() { Request("Relax"); }
  void Fill(int bullets, Action<> onEnterOnceCallback, Action<> onExitOnceCallback);
  void Exit() { Request("Exit"); }
  void LayDown();
  void LayUp();
  void LayDownIdle() { Request("LayDownIdle"); }
  void LayUpIdle();

  int costBullets() const;
  void SetRoundCostBullets(int bullets);
  void ResetRoundCostBullets() { SetRoundCostBullets(0); }
  // Speeds of 0 or less are ignored.
  void SetFillWeaponSpeed(float speed);
  void SetFireSpeed(float speed);

  bool isAiming() const { return IsIn("Aim") || IsIn("Fire") || IsIn("Reload"); }
  bool isManualFill() const { return IsIn("Aim") || IsIn("Reload") || IsIn("Idle"); }
  bool isLayDown() const { return IsIn("LayDown"); }
  bool isFiring() const { return IsIn("Fire"); }
  bool isIdle() const { return IsIn("Idle"); }
  float GetAnimLen(std::string_view clipName) const;

  // The arm is driven by `_anim`.
  bool testNewModel = false;
  Ref<Animator> gunAnimator;
  Ref<Animator> armAnimator;
  Ref<Animator> shellAnimator;

 private:
  void Update() override;
  bool IsIn(std::string_view state) const;
  void Request(std::string_view trigger) const;
  void Withdraw(std::string_view trigger) const;
  void OnFillEnter();
  void OnFillEnd();
  void OnIdleEnter();
  void OnFillAfterReady();
  void OnReadyEnter();
  void OnReloadEnter();

  Ref<Animator> _anim;
  Action<> onShootIdleOnce;
  Action<> onReadyOnce;
  ReadyReached onFillAfterReady;
  Action<> onShootReloadOnce;
  Action<> onFillEnterOnce;
  Action<> onFillExitOnce;
};

}  // namespace pellam
