/*
 * Lights a ring of points in step with the time a shot takes to prepare. OnPrepareShoot starts the
 * timer, Update turns it into a share and PlayRotateAni shows that share. The ring ends through
 * OnReset, either at once when it is full or after a short unwind when the shot is cancelled.
 */
#include "game/battle/hud/ui_progress_tip.h"

#include "game/data/local/player_proxy.h"
#include "game/lobby/ui_manager.h"

namespace {

constexpr int kFirstLevelWithoutRing = 4;
constexpr float kUnwindSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(UIProgressTip);

void UIProgressTip::Describe(Type<UIProgressTip>& type) {
  type.Field("parentTrans", &UIProgressTip::parentTrans)
      .Field("goPoint", &UIProgressTip::goPoint)
      .Field("maxCount", &UIProgressTip::maxCount);
}

void UIProgressTip::OnCreate() {
  pointList.push_back(goPoint->GetComponent<Image>());
  for (int i = 1; i < maxCount; ++i) {
    // Copies of the first point are turned about z by equal steps. With 12 points the step is -30
    // degrees, so index 3 stands at -90.
    pointList.push_back(Instantiate(pointList.front(), parentTrans));
    pointList.back()->object()->SetLocalEuler({0, 0, -360.0f * i / maxCount});
  }
  OnReset();
}

bool UIProgressTip::Open() const {
  const auto& proxy = Orv::Data::PlayerProxy::instance();
  return UIManager::showPrepareProgress(proxy.param().choosenFieldID) &&
         proxy.maxlevel() < kFirstLevelWithoutRing;
}

void UIProgressTip::OnPrepareShoot(float seconds) {
  // Update divides by length, so a time of zero or less must not start the ring.
  if (!Open() || seconds <= 0) return;
  // Also kills an unwind from the last cancel, whose end would otherwise clear the new ring.
  OnReset();
  length = seconds;
  startTiming = true;
  parentTrans->SetActive(true);
}

void UIProgressTip::Update() {
  if (!startTiming) return;
  timer += Time::delta();
  progress = timer / length;
  PlayRotateAni(progress);
  if (progress >= 1) OnReset();
}

void UIProgressTip::PlayRotateAni(float share) {
  // Rounding up lights the first point as soon as the share is above 0. After 1.2 of 2 seconds the
  // share is 0.6, and 12 * 0.6 = 7.2 lights 8 points.
  const int lit = math::CeilToInt(maxCount * share);
  for (int i = 0; i < std::ssize(pointList); ++i)
    pointList[i]->SetColor(Color::White().WithAlpha(i < lit ? 1 : 0));
}

void UIProgressTip::OnCancelPrepare() {
  // Does nothing if no shot is being timed, as after a full ring or a second cancel. Otherwise
  // progress keeps its value, from which the unwind starts.
  if (!std::exchange(startTiming, false)) return;
  unwinding = Tween::Value(progress, 0, kUnwindSeconds, Bind(&UIProgressTip::PlayRotateAni))
                  .OnComplete(Bind(&UIProgressTip::OnReset));
}

void UIProgressTip::OnReset() {
  unwinding.Kill();
  startTiming = false;
  length = progress = timer = 0;
  parentTrans->SetActive(false);
  PlayRotateAni(0);
}

REGISTER_COMPONENT(LevelProgressInfo);

void LevelProgressInfo::Describe(Type<LevelProgressInfo>& type) {
  type.Field("mTrans", &LevelProgressInfo::mTrans)
      .Field("bossImg", &LevelProgressInfo::bossImg)
      .Field("goldImg", &LevelProgressInfo::goldImg);
}
