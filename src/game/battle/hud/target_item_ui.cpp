/*
 * Moves a sign along the wave's track for one target and shows an arrow while that target is left
 * or right of the view. After the delay, OnPlayAni starts two halves that run side by side:
 * ltdContrl tweens the sign, and Update places the arrow for as long as isEnable holds.
 * OnTargetDestroy stops both and tells the owner. Init has to come first, since the rest reads
 * targetUI and signSlider.
 */
#include "game/battle/hud/target_item_ui.h"

#include "engine/render/camera.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/targets/object/target_object.h"

REGISTER_COMPONENT(TargetItemUI);

void TargetItemUI::Describe(Type<TargetItemUI>& type) {
  type.Field("mImage", &TargetItemUI::mImage).Field("sequenceTxt", &TargetItemUI::sequenceTxt);
}

void TargetItemUI::Init(const Ref<TargetStateContrlUI>& owner, const Ref<TargetObject>& target,
                        int number, const Ref<SceneObject>& sign) {
  targetUI = owner;
  targetObj = target;
  signSlider = sign;
  sequenceTxt->SetNumber(number);
  ShowArrow(false);
  sign->SetActive(false);
  sign->SetLocalPosition(owner->startPos->localPosition());
}

// The sign hangs under the owner's slider, not under this object, so it has to be destroyed on its
// own.
void TargetItemUI::Remove() {
  DestroyNow(signSlider);
  DestroyNow(object());
}

void TargetItemUI::OnTargetActive(bool loops) {
  ltdDelay = Tween::DelayedCall(this, targetObj->m_targetData->CtrlAniStartDelay,
                                Bind(&TargetItemUI::OnPlayAni, loops));
}

void TargetItemUI::OnPlayAni(bool loops) {
  isEnable = isPlaying = true;
  signSlider->SetActive(true);
  // With no run time the sign waits at the start, and no tween will end it; that is left to the
  // owner's OnTargetDie.
  if (RunSeconds() <= 0) return;
  if (loops) return PlayAnimationRecursive();
  ltdContrl = RunToEnd(RunSeconds()).OnComplete(Bind(&TargetItemUI::OnTargetDestroy));
}

// 0 for a target that no clip moves.
float TargetItemUI::RunSeconds() const {
  if (!targetObj) return 0;
  // A clip length of 6 at speed 1.5 and ratio 2 gives 6 / 3 = 2 seconds.
  const float speed = targetObj->m_targetData->CtrlAniSpeed * targetObj->animSpeedRatio;
  return speed > 0 ? targetObj->GetAniLenth() / speed : 0;
}

Tween TargetItemUI::RunToEnd(float seconds) const {
  return Tween::LocalMoveX(signSlider, targetUI->endPos->localPosition().x, seconds);
}

void TargetItemUI::PlayAnimationRecursive() {
  signSlider->SetLocalPosition(targetUI->startPos->localPosition());
  ltdContrl = RunToEnd(RunSeconds()).OnComplete(Bind(&TargetItemUI::OnLapEnd));
}

void TargetItemUI::OnLapEnd() {
  if (!targetObj || targetObj->IsDead) return OnTargetDestroy();
  // The arrow went off when the target came into view; the new lap may need it again.
  isEnable = true;
  PlayAnimationRecursive();
}

void TargetItemUI::SetSignSliderSpeed() {
  if (!isPlaying || !ltdContrl) return;
  // The share still to go, 1 at the start and 0 at the end. With the start at -100, the end at 100
  // and the sign at 50 it is 0.25, so 1 second remains of a 4 second run.
  const float ahead =
      math::InverseLerp(targetUI->endPos->localPosition().x, targetUI->startPos->localPosition().x,
                        signSlider->localPosition().x);
  const float seconds = ahead * RunSeconds();
  if (seconds <= 0) return;
  ltdContrl.Kill();
  ltdContrl = RunToEnd(seconds).OnComplete(Bind(&TargetItemUI::OnTargetDestroy));
}

void TargetItemUI::OnTargetDestroy() {
  // The end of a run and the owner's OnTargetDie can both lead here; the first one counts.
  if (std::exchange(counted, true)) return;
  // A target can die during its delay, and a live ltdDelay would then still bring the sign out.
  ltdDelay.Kill();
  ltdContrl.Kill();
  signSlider->SetActive(false);
  isEnable = false;
  ShowArrow(false);
  targetUI->CountOneGone();
}

void TargetItemUI::OnPause(bool isPause) {
  for (const Tween& tween : {ltdDelay, ltdContrl}) isPause ? tween.Pause() : tween.Resume();
}

void TargetItemUI::Update() {
  if (isEnable) BeforeComingIntoView();
}

void TargetItemUI::BeforeComingIntoView() {
  const Ref<Camera> camera = Camera::main();
  if (!camera || !targetObj || !targetObj->m_objShape) return;
  const Ref<SceneObject>& anchor =
      targetObj->m_transArrowRoot ? targetObj->m_transArrowRoot : targetObj->m_objShape;
  const Vec3 seen = camera->WorldToViewport(anchor->position());
  // Height is not tested. Once x lies between 0 and 1, Update leaves the arrow alone until a new
  // lap.
  isEnable = seen.x <= 0 || seen.x >= 1;
  ShowArrow(isEnable);
  if (!isEnable) return;

  PlaceOnScreen(object(), Vec2(math::Clamp01(seen.x), seen.y) * Screen::size());
  // The number is mirrored twice, so that it stays readable.
  const Vec3 mirror(seen.x <= 0 ? 1 : -1, 1, 1);
  object()->SetLocalScale(mirror);
  sequenceTxt->object()->SetLocalScale(mirror);
}

void TargetItemUI::ShowArrow(bool shown) {
  mImage->SetEnabled(shown);
  sequenceTxt->SetEnabled(shown);
}
