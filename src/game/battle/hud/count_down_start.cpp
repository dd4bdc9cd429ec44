/*
 * Plays the start countdown and the time-out animation of the HUD, with delays and callbacks timed
 * by tweens on the component.
 */
#include "game/battle/hud/count_down_start.h"

#include "game/app/app.h"

namespace {

constexpr char kStartClip[] = "CountDownStartAni";
constexpr char kTimeOutClip[] = "TimeOutAni";

}  // namespace

REGISTER_COMPONENT(CountDownStart);

void CountDownStart::Describe(Type<CountDownStart>& type) {
  type.Field("ani", &CountDownStart::ani)
      .Field("goTimeOut", &CountDownStart::goTimeOut)
      .Field("timeOut", &CountDownStart::timeOut)
      .Method("PlaySound", &CountDownStart::PlaySound);
}

void CountDownStart::Start() { timeOut->SetText("TIME'S UP"); }

Tween CountDownStart::PlayCountDownAni(float delayTime) {
  return Tween::DelayedCall(this, delayTime, Bind([this] { ani->Play(kStartClip); }));
}

float CountDownStart::GetAniLength() const { return ani->Length(kStartClip); }

// Pausing works only while the clip plays; resuming is unconditional, so the speed never stays at
// 0 for the next run.
void CountDownStart::PauseAni(bool isPause) {
  if (!isPause || ani->IsPlaying(kStartClip)) ani->SetSpeed(kStartClip, isPause ? 0 : 1);
}

void CountDownStart::OnTimeOut(Action<> callBack) {
  ani->Play(kTimeOutClip);
  // The clip's length sets the delay, so the callback comes when the animation ends.
  if (callBack) Tween::DelayedCall(this, ani->Length(kTimeOutClip), std::move(callBack));
}

// The leading colons reach the global function; without them the method would call itself.
void CountDownStart::PlaySound(std::string sound) { ::PlaySound(sound); }
