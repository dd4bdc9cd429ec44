/*
 * Blinks a text hint from a task when a touch lands in the upper half of the screen. An interrupt
 * just raises a flag, which Blink reads after each fade, so the hint ends up to one fade later and
 * then runs doQuitWork. Hide stops the task at once, and doQuitWork is not run.
 */
#include "game/battle/hud/touch_tips_manager.h"

#include "engine/tween/tween.h"
#include "game/app/global.h"

namespace {

constexpr int kTipText = 108061;
constexpr int kBlinks = 4;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDimAlpha = 0.5f;
constexpr float kSecondsAfterInterrupt = 0.1f;

}  // namespace

REGISTER_COMPONENT(TouchTipsManager);

void TouchTipsManager::Describe(Type<TouchTipsManager>& type) {
  type.Field("touchTipsRect", &TouchTipsManager::touchTipsRect)
      .Field("txtTips", &TouchTipsManager::txtTips);
}

void TouchTipsManager::tryShowTips(Vec3 screenTouchPos) {
  if (screenTouchPos.y < Screen::centre().y) return;
  txtTips->SetText(Global::GetLanguage(kTipText, "Best Control Area"));
  // A running blink is replaced, so that two tasks never fade the same image.
  blinking.Stop();
  blinking = StartTask(Blink());
}

void TouchTipsManager::Hide() {
  blinking.Stop();
  touchTipsRect->object()->parent()->SetActive(false);
}

Task TouchTipsManager::Blink() {
  const Ref<SceneObject> goTips = touchTipsRect->object()->parent();
  goTips->SetActive(true);
  // Stopping a task does not stop the fade it had started, which would go on changing the colour.
  Tween::KillAllOf(touchTipsRect);
  touchTipsRect->SetColor(Color::White().WithAlpha(kDimAlpha));
  // Eight fades of 0.5 seconds make 4 seconds. Even ones go to full alpha, odd ones back to 0.5.
  for (int fade = 0; fade < 2 * kBlinks; ++fade) {
    Tween::Color(touchTipsRect, Color::White().WithAlpha(fade % 2 == 0 ? 1 : kDimAlpha),
                 kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    if (bInterrupt) break;
  }
  if (bInterrupt) co_await Seconds(kSecondsAfterInterrupt);
  goTips->SetActive(false);
  if (bInterrupt) doQuitWork();
}
