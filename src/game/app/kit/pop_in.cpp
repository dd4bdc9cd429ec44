/*
 * Runs a scale tween from 0.8 of the object's size up to that size on enable.
 */
#include "game/app/kit/pop_in.h"

namespace {

constexpr float kStartScale = 0.8f;
constexpr float kSeconds = 0.22f;

}  // namespace

REGISTER_COMPONENT(PopIn);

void PopIn::OnEnable() {
  restingScale = object()->localScale();
  spring = Tween::Scale(object(), restingScale, kSeconds)
               .From(restingScale * kStartScale)
               .Ease(Easing::OutBack)
               .Unscaled();
}

void PopIn::OnDisable() {
  if (!spring.active()) return;
  spring.Kill();
  // Otherwise the next OnEnable would take a half-grown size as the resting one.
  object()->SetLocalScale(restingScale);
}
