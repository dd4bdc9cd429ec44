/*
 * Runs a box that opens when its button is shot, throws its clown up once and shuts again after
 * SwingTime. A hit on the button starts the clock and clears mJump; Update then watches the clock
 * and the opening animation, to close the box on time and give the one push.
 */
#include "game/targets/special/clown.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

REGISTER_COMPONENT(ClownController);

namespace {

constexpr char kOpen[] = "openBox";
constexpr float kJumpMoment = 0.5f;
constexpr float kLeastJump = 700;
constexpr float kMostJump = 900;

}  // namespace

void ClownController::Describe(Type<ClownController>& type) {
  type.Field("SwingTime", &ClownController::SwingTime)
      .Field("anim", &ClownController::anim)
      .Field("bellyCol", &ClownController::bellyCol)
      .Field("bottomRigi", &ClownController::bottomRigi)
      .Field("anniuCol", &ClownController::anniuCol);
}

float ClownController::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                           Vec2 direction) {
  if (!sr) return 0;
  if (!mIsOpenBox && sr->hitCollider == anniuCol) {
    anim->SetTrigger(kOpen);
    mIsOpenBox = true;
    mLastUpdateTime = Time::now();
    mJump = false;
  } else if (mIsOpenBox && sr->hitCollider == bellyCol) {
    // A trigger stays set until a transition uses it, so a leftover opening one is cleared before
    // the hit plays.
    anim->ResetTrigger(kOpen);
    anim->SetTrigger("hit");
  }
  return 0;
}

void ClownController::Update() {
  if (!mIsOpenBox) return;
  if (Time::now() - mLastUpdateTime > SwingTime) {
    anim->SetTrigger("closeBox");
    anim->ResetTrigger(kOpen);
    mIsOpenBox = false;
  }
  const StateInfo state = anim->currentState();
  // A frame can step past the halfway mark, hence the test for at least 0.5 and the flag that
  // keeps it to one push.
  if (!mJump && state.IsName("openAction") && state.normalizedTime >= kJumpMoment) {
    bottomRigi->AddForce(object()->up() * Random::Range(kLeastJump, kMostJump));
    mJump = true;
  }
}
