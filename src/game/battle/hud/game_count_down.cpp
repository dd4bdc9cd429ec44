/*
 * Turns each clock update into a text, a slider value and a fill sprite. The first update inside
 * the last seconds also starts a warning, which from then on runs on its own waits and not on the
 * clock's updates.
 */
#include "game/battle/hud/game_count_down.h"

#include "game/app/app.h"

namespace {

constexpr float kWarningSeconds = 5;
constexpr int kBeeps = 4;
constexpr float kBlueShare = 0.66f;
constexpr float kYellowShare = 0.33f;

}  // namespace

REGISTER_COMPONENT(GameCountDown);

void GameCountDown::Describe(Type<GameCountDown>& type) {
  type.Field("mSlider", &GameCountDown::mSlider)
      .Field("countDown", &GameCountDown::countDown)
      .Field("sliderFill", &GameCountDown::sliderFill)
      .Field("slider_red", &GameCountDown::slider_red)
      .Field("slider_yellow", &GameCountDown::slider_yellow)
      .Field("slider_blue", &GameCountDown::slider_blue)
      .Field("sliaderAni", &GameCountDown::sliaderAni);
}

void GameCountDown::OnCountDown(float time, float progress) {
  // The exchange is evaluated last, so hasWarned is set only when the warning really starts; a
  // time of exactly 0 starts none.
  if (time <= kWarningSeconds && time != 0 && !std::exchange(hasWarned, true)) {
    sliaderAni->Play("WarningAni");
    StartTask(Beep());
  }
  const int seconds = std::max(0, math::ToInt(time));
  // 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, shown as 01:15.
  countDown->SetText(Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
  mSlider->SetValue(progress);
  sliderFill->SetSprite(progress >= kBlueShare     ? slider_blue
                        : progress >= kYellowShare ? slider_yellow
                                                   : slider_red);
}

Task GameCountDown::Beep() {
  // The beeps fall 0, 1, 2 and 3 seconds after the start, and the closing sound at 4.
  for (int i = 0; i < kBeeps; ++i) {
    PlaySound("SE_WARNING");
    co_await Seconds(1);
  }
  PlaySound("SE_GAMEOVER");
}
