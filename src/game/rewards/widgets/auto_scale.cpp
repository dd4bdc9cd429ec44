/*
 * Pulses an object's scale from a task that lives from enable to disable. The scale found at
 * creation is the resting size, to which each beat returns and which disabling restores.
 */
#include "game/rewards/widgets/auto_scale.h"

#include "engine/messaging/event_bus.h"

namespace {

constexpr int kBeats = 2;
constexpr float kCloseEnough = 0.1f;

}  // namespace

REGISTER_COMPONENT(AutoScale);

void AutoScale::Describe(Type<AutoScale>& type) {
  type.Field("s_freeTitle", &AutoScale::s_freeTitle)
      .Field("m_TargetScale", &AutoScale::m_TargetScale)
      .Field("m_useItem", &AutoScale::m_useItem)
      .Field("m_spaceTime", &AutoScale::m_spaceTime);
}

void AutoScale::OnCreate() {
  s_localScale = object()->localScale();
  // Bound at creation and not on enabling, so that the event can still reach a disabled component
  // and switch it on.
  EventBus::AddPermanent<bool>(kAutoScaleSet, Bind(&AutoScale::SetEnable));
}

void AutoScale::OnEnable() {
  s_aniCoro = StartTask(Animation());
  if (s_freeTitle) s_freeTitle->SetActive(true);
}

void AutoScale::OnDisable() {
  s_aniCoro.Stop();
  object()->SetLocalScale(s_localScale);
  if (s_freeTitle) s_freeTitle->SetActive(false);
}

Task AutoScale::Animation() {
  while (true) {
    for (int beat = 0; beat < kBeats; ++beat) {
      co_await Approach(m_TargetScale, 1);
      co_await Approach(s_localScale.x, -1);
    }
    co_await Seconds(m_spaceTime);
  }
}

Task AutoScale::Approach(float goal, float direction) {
  const float speed = (goal - object()->localScale().x) / m_useItem;
  // The sign lets one test serve both ways. Growing from 1 to 1.5 ends once x is within 0.1 of
  // 1.5; shrinking back ends within 0.1 above 1.
  while ((goal - object()->localScale().x) * direction > kCloseEnough) {
    const float step = speed * Time::delta();
    object()->SetLocalScale(object()->localScale() + Vec3(step, step, step));
    co_await EndOfFrame();
  }
}
