/*
 * Shows the wind's strength and direction, and moves the indicator from its entry place to its
 * resting place. Show writes the numbers and turns the arrow, FadeIn runs the entry, and FadeOut
 * leads to Rest, which sets mState back to None. DisableWind starts only from None, so it never
 * breaks into an entry.
 */
#include "game/battle/wind/wind_indicator.h"
#include "game/battle/hud/mate_skill_contrl.h"

#include "engine/messaging/event_bus.h"

namespace {

constexpr float kFaintestWind = 0.01f;
constexpr float kRestingScale = 0.5f;
constexpr float kSkillButtonDelay = 1.5f;
constexpr char kDisableClip[] = "WindDisableAni";

// Rounds to hundredths but never goes below 0.1, so a faint wind does not read as 0.0: 0.034 gives
// 0.1, and 1.237 gives 1.24.
float WindNumber(Vec3 wind) { return std::max(0.1f, math::Round(wind.length() * 100) / 100); }

}  // namespace

REGISTER_COMPONENT(UIWind_Indicator);

void UIWind_Indicator::Describe(Type<UIWind_Indicator>& type) {
  using Self = UIWind_Indicator;
  type.Field("txt_WindNum", &Self::txt_WindNum)
      .Field("windChange", &Self::windChange)
      .Field("img_Indicator", &Self::img_Indicator)
      .Field("anchor", &Self::anchor)
      .Field("anchorInd", &Self::anchorInd)
      .Field("windInitPos", &Self::windInitPos)
      .Field("mAnimation", &Self::mAnimation)
      .Field("content", &Self::content)
      .Field("t_fadeOut", &Self::t_fadeOut);
}

void UIWind_Indicator::OnDestroy() {
  // The delayed broadcast does not depend on this object, so it would still fire afterwards if it
  // were not killed here.
  ltd.Kill();
  ltdRemoveWind.Kill();
}

void UIWind_Indicator::showWindUI(Vec3 windVec, Vec3 windVecWithBuff) {
  if (Show(windVec, windVecWithBuff)) StartTask(FadeIn());
}

void UIWind_Indicator::showRemoveWindUI(Vec3 windVec, Vec3 windVecWithBuff) {
  // Show comes first, so the numbers and the arrow are renewed even when a running entry is not
  // started again.
  if (Show(windVec, windVecWithBuff) && mState == UIState::None) StartTask(FadeIn());
}

bool UIWind_Indicator::Show(Vec3 wind, Vec3 buffed) {
  if (buffed.length() <= kFaintestWind) return false;
  object()->SetActive(true);
  object()->SetPosition(windInitPos->position());
  object()->SetLocalScale(1);

  // A wind of 1.5 cut to 1.2 shows 0.3. If the buff makes the wind stronger the result is
  // negative, and the text is hidden.
  const float removed = WindNumber(wind) - WindNumber(buffed);
  txt_WindNum->SetText(Format("{0:F1}", WindNumber(buffed)));
  windChange->SetText(Format("{0:F1}", removed));
  windChange->SetEnabled(removed > 0);

  // The arrow's picture points down.
  const float fromUp = Angle(buffed, Vec3::Up());
  // The angle has no sign, so x supplies the side. A wind to the right gives -90 - 180 = -270, the
  // same as a quarter turn from down to right.
  img_Indicator->object()->SetLocalEuler({0, 0, (buffed.x < 0 ? fromUp : -fromUp) - 180});
  return true;
}

Task UIWind_Indicator::FadeIn() {
  constexpr float kArrowRunUp = 24;
  mState = UIState::ChangeWind;
  // Stops an earlier entry, whose FadeOut would otherwise cut this one short.
  change.Kill();
  co_await NextFrame();

  const Ref<SceneObject> arrow = img_Indicator->object();
  object()->SetLocalScale(0.2f);
  // Show has already set the rotation. The picture points down, so a step up its own axis starts
  // the arrow behind its place, and it slides in along the wind.
  arrow->SetLocalPosition(anchorInd->localPosition() +
                          arrow->localRotation() * Vec3(0, kArrowRunUp, 0));
  change = Sequence()
               .Then(Tween::Scale(object(), 1.1f, 0.2f))
               .Then(Tween::Scale(object(), 1, 0.1f))
               .Then(Tween::LocalMove(arrow, anchorInd->localPosition(), 0.5f))
               .Wait(0.8f)
               .Call(BindWeak(&UIWind_Indicator::FadeOut));
  // A new entry restarts the delay, so two in quick succession bring one broadcast.
  ltd.Kill();
  ltd = Tween::DelayedCall(kSkillButtonDelay, [] { EventBus::Broadcast(kShowSkillButton); });
}

void UIWind_Indicator::FadeOut() {
  // Both tweens take t_fadeOut and run side by side; the end of the move calls Rest.
  Tween::Scale(object(), kRestingScale, t_fadeOut).Ease(Easing::OutCubic);
  Tween::Move(object(), anchor->position(), t_fadeOut).OnComplete(Bind(&UIWind_Indicator::Rest));
}

void UIWind_Indicator::Rest() {
  object()->SetPosition(anchor->position());
  // Starts slightly above the resting scale, for a small settling step on arrival.
  Tween::Scale(object(), kRestingScale, 0.1f).From(Vec3::One() * 0.556f).Ease(Easing::InCubic);
  mState = UIState::None;
}

void UIWind_Indicator::DisableWind() {
  if (mState != UIState::None) return;
  mState = UIState::DisableWind;
  ltdRemoveWind = Sequence()
                      .Then(Tween::Move(object(), windInitPos->position(), 0.2f))
                      .Call(BindWeak([this] { mAnimation->Play(kDisableClip); }))
                      .Wait(mAnimation->Length(kDisableClip))
                      .Call(BindWeak([this] {
                        // The clip plays at the entry place, so the indicator is put back at rest
                        // before the state allows another move.
                        object()->SetPosition(anchor->position());
                        mState = UIState::None;
                      }));
}
