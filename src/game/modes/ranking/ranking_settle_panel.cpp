/*
 * Shows how a ranking step ended and hands control back through the callback kept in doJob. A win
 * counts the step at once and calls back from a timer, while a loss waits for the quit button. The
 * tween ltd serves both branches, as the delay before the fail screen or as the exit after a win,
 * and OnDestroy ends it together with the clock task.
 */
#include "game/modes/ranking/ranking_settle_panel.h"

#include "engine/anim/animation.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/battle/state/player_info.h"
#include "game/modes/ranking/ranking_manager.h"

REGISTER_COMPONENT(RankingSettlePanel);

namespace {

// The spelling has to match the clip's name on the Animation of goWin, because its length is
// looked up by this string.
constexpr char kSettleClip[] = "DungonSettleAni";
constexpr float kStayAfterWinSeconds = 2;
constexpr float kFailDelaySeconds = 0.2f;

}  // namespace

void RankingSettlePanel::Describe(Type<RankingSettlePanel>& type) {
  using Self = RankingSettlePanel;
  type.Field("goWin", &Self::goWin)
      .Field("goFail", &Self::goFail)
      .Field("score", &Self::score)
      .Field("textTime", &Self::textTime)
      .Field("btnFailQuit", &Self::btnFailQuit)
      .Field("goFx", &Self::goFx)
      .Field("fxTrans", &Self::fxTrans);
}

void RankingSettlePanel::OnCreate() {
  goWin->SetActive(false);
  goFail->SetActive(false);
  btnFailQuit->onClick.Add(Bind(&RankingSettlePanel::OnClickQuit));
}

// The clock task loops without an end of its own, so it has to be stopped here. The effect exists
// only after a win.
void RankingSettlePanel::OnDestroy() {
  ltd.Kill();
  corTimer.Stop();
  Destroy(go_Fx);
}

// The callback is stored before either branch starts, since both reach it later through doJob. A
// win without a player shows a score of 0.
void RankingSettlePanel::ShowWinOrFail(Ref<PlayerInfo> CurPlayer, bool isWin, Action<> callBack) {
  doJob = std::move(callBack);
  if (isWin) {
    ShowWin(CurPlayer ? CurPlayer->curScore() : 0);
  } else {
    ltd = Tween::DelayedCall(object(), kFailDelaySeconds, Bind(&RankingSettlePanel::ShowFail));
  }
}

void RankingSettlePanel::ShowWin(int points) {
  go_Fx = Instantiate(goFx, fxTrans);
  go_Fx->SetLocalPosition({});
  go_Fx->SetLocalScale(1);
  go_Fx->SetActive(true);
  PlaySound("SE_CLASSIC_RESULT_WIN");
  goWin->SetActive(true);
  score->SetNumber(points);
  // Counted now and not when the timer fires, so closing the panel during the clip does not skip
  // the step.
  OnChangeRankLevel();
  RankingManager::Instance().curLv = 0;
  corTimer = StartTask(ShowTime());
  // The stay is the clip's length plus two seconds: a clip of 1.5 seconds leaves after 3.5.
  const float seconds =
      goWin->GetComponent<Animation>()->Length(kSettleClip) + kStayAfterWinSeconds;
  ltd = Tween::DelayedCall(object(), seconds, Bind([this] {
                             if (doJob) doJob();
                           }));
}

void RankingSettlePanel::ShowFail() { goFail->SetActive(true); }

void RankingSettlePanel::OnChangeRankLevel() { RankingManager::Instance().CountWonStep(); }

Task RankingSettlePanel::ShowTime() {
  while (true) {
    textTime->SetText(RankingManager::ParseTimeSeconds(RankingManager::AttemptSeconds(), true));
    co_await Seconds(1);
  }
}

// Turning the button off first keeps the callback from running twice.
void RankingSettlePanel::OnClickQuit() {
  btnFailQuit->SetInteractable(false);
  PlaySound("UI_BUTTON");
  if (doJob) doJob();
}
