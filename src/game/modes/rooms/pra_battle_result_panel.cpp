/*
 * Shows the result of a room battle, offers a video that doubles the coins, and leads on to the
 * lobby or to the same stage again. showWinOrLose works out sumCoins once, and the labels, the
 * reward and the counting animation all use that value. A watched video comes back through
 * OnReceiveReward, which pays sumCoins to the profile and lets the total grow to twice its size.
 * Both ways out share the flag leaving and cancel a video request still under way.
 */
#include "game/modes/rooms/pra_battle_result_panel.h"

#include <cmath>

#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/hub/game_view.h"
#include "game/results/settlement/settle_panel_of_golds.h"
#include "game/results/widgets/fly_icon_anim.h"
#include "game/results/widgets/settle_fx.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

constexpr int kStageText = 118009;
constexpr float kGrowthDelay = 0.1f;
constexpr float kGrowthSeconds = 0.5f;
constexpr float kAdWaitSeconds = 5;
constexpr Color kSpent{1, 1, 1, 0.5f};

// Accepts a missing label, so a layout may leave some of them out.
void SetCount(const Ref<Text>& text, int count) {
  if (text) text->SetText(Format("{0:N0}", count));
}

}  // namespace

REGISTER_COMPONENT(PraBattleResultPanel);

void PraBattleResultPanel::Describe(Type<PraBattleResultPanel>& type) {
  using Self = PraBattleResultPanel;
  type.Field("killCoins", &Self::killCoins)
      .Field("headShotCoins", &Self::headShotCoins)
      .Field("hpCoins", &Self::hpCoins)
      .Field("levelCoins", &Self::levelCoins)
      .Field("totalCoins", &Self::totalCoins)
      .Field("currLevel", &Self::currLevel)
      .Field("mAnimation", &Self::mAnimation)
      .Field("btn_next", &Self::btn_next)
      .Field("btn_replay", &Self::btn_replay)
      .Field("btn_next_fail", &Self::btn_next_fail)
      .Field("go_Win", &Self::go_Win)
      .Field("go_fail", &Self::go_fail)
      .Field("goFx", &Self::goFx)
      .Field("btn_AD", &Self::btn_AD)
      .Field("goLoading", &Self::goLoading)
      .Field("goPlay", &Self::goPlay)
      .Field("goBtnSuccess", &Self::goBtnSuccess)
      .Field("goBtnFail", &Self::goBtnFail)
      .Field("mImgAd", &Self::mImgAd)
      .Field("coins", &Self::coins)
      .Field("aniDouble", &Self::aniDouble)
      .Field("goHasAd", &Self::goHasAd)
      .Field("goNoAd", &Self::goNoAd)
      .Field("btnNextNoAD", &Self::btnNextNoAD)
      .Field("flyIconCtrl", &Self::flyIconCtrl)
      .Field("coinBig", &Self::coinBig)
      .Field("coinImg", &Self::coinImg)
      .Method("PlaySettleFx", &Self::PlaySettleFx)
      .Method("AniEventEnter", &Self::AniEventEnter);
}

// Everything that depends on the outcome stays hidden, and the video button off, until
// showWinOrLose has a result.
void PraBattleResultPanel::OnCreate() {
  for (const Ref<SceneObject>& part : {go_Win, go_fail, goBtnSuccess, goBtnFail}) {
    if (part) part->SetActive(false);
  }
  btn_AD->SetInteractable(false);
  ShowCoins();
}

void PraBattleResultPanel::Start() {
  // The layouts have separate buttons for moving on, and all of them take the same way out.
  for (const Ref<Button>& next : {btn_next, btnNextNoAD, btn_next_fail}) {
    if (next) next->onClick.Add(Bind(&PraBattleResultPanel::EnterMainPanel));
  }
  if (btn_replay) btn_replay->onClick.Add(Bind(&PraBattleResultPanel::OnPlay));
  btn_AD->onClick.Add(Bind(&PraBattleResultPanel::OnClickAd));
}

// Reads the balance from the profile each time, so it has to be called after a payment to show it.
void PraBattleResultPanel::ShowCoins() {
  if (coins) coins->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
}

// The player has come through the rooms while alive; a fall is the other layout.
void PraBattleResultPanel::showWinOrLose(const Orv::Data::PlayerShootParam& result) {
  const bool won = result.residueHp > 0;
  if (mAnimation) mAnimation->Restart(won ? "Won" : "Fell");
  if (go_Win) go_Win->SetActive(won);
  if (go_fail) go_fail->SetActive(!won);
  if (goBtnSuccess) goBtnSuccess->SetActive(true);
  // Kept for OnPlay, which starts this same level again.
  stageLevel = result.currlevel;
  const int kills = pellam::data::Sum(0, result.killEnemeys * SettlePanelOfGolds::kGoldsPerKill);
  const int heads = pellam::data::Sum(0, result.headShot * SettlePanelOfGolds::kGoldsPerHeadShot);
  sumCoins = SettlePanelOfGolds::GoldsOf(result);
  SetCount(killCoins, kills);
  SetCount(headShotCoins, heads);
  // Health can end below zero after a fall; -15 is shown as 0%.
  if (hpCoins) hpCoins->SetText(Format("{0}%", std::max(result.residueHp, 0)));
  SetCount(totalCoins, sumCoins);
  // Room levels are numbered from a base: the base plus 3 is shown as stage 3. At or below the
  // base the label is hidden, as there is no room stage to name.
  const int stage = result.currlevel - kRoomStageBase;
  if (currLevel) {
    currLevel->object()->SetActive(stage > 0);
    currLevel->SetText(Format(Global::GetLanguage(kStageText, "Stage {0}"), stage));
  }
  // Nothing won is nothing to double: the buttons without the video take their place.
  const bool offersAd = sumCoins > 0;
  if (goHasAd) goHasAd->SetActive(offersAd);
  if (goNoAd) goNoAd->SetActive(!offersAd);
  // Needs both coins to double and a ready ad service. The state is taken once here, and OnClickAd
  // checks the service again on the press.
  btn_AD->SetInteractable(offersAd && pellam::AdManager::IsInitialized());
}

// The flag is shared with EnterMainPanel, so whichever button comes first wins and the other does
// nothing. Cancelling the request keeps a late video from reporting to a panel that is being left.
void PraBattleResultPanel::OnPlay() {
  if (std::exchange(leaving, true)) return;
  RewardedAdRequest::Cancel(object());
  CsGameView::PlayStage(stageLevel);
}

void PraBattleResultPanel::EnterMainPanel() {
  if (std::exchange(leaving, true)) return;
  RewardedAdRequest::Cancel(object());
  SettleFx::DestroyPair(go_fx_left, go_fx_right);
  // Copied to a local because DestroyNow ends this panel, and its fields must not be read
  // afterwards. With no lobby linked, a notification is sent in place of the direct call.
  const Ref<GameView> lobby = gameView;
  DestroyNow(object());
  lobby ? lobby->ShowRoomSettlement() : Notify("ready");
}

// A press during a running request is ignored, so one panel cannot have two videos pending. The
// request is tied to this object, which is what lets the ways out cancel it.
void PraBattleResultPanel::OnClickAd() {
  if (!pellam::AdManager::IsInitialized() || RewardedAdRequest::IsRunning(object())) return;
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::CS_DOUBLE_GOLD,
                                      .watchdogSeconds = kAdWaitSeconds,
                                      .spinner = goLoading,
                                      .label = goPlay,
                                      .buttons = {btn_AD},
                                      .onReward = Bind(&PraBattleResultPanel::OnReceiveReward)});
}

// Once: the button stays off after a doubling.
void PraBattleResultPanel::OnReceiveReward() {
  btn_AD->SetInteractable(false);
  if (mImgAd) mImgAd->SetColor(kSpent);
  if (const Ref<Image> face = btn_AD->GetComponent<Image>()) face->SetColor(kSpent);
  // The coins are credited before any animation starts, so leaving while the numbers still grow
  // loses nothing.
  Profile().ChangeDollars(sumCoins, "level reward");
  // Has to be set before the growth starts: its end callback then leaves the balance label alone,
  // because the flying icons or the branch below update it.
  IsDouble = true;
  if (flyIconCtrl) {
    flyIconCtrl->Complete = BindWeak(&PraBattleResultPanel::OnComplete);
    flyIconCtrl->Play();
  } else {
    ShowCoins();
  }
  // Only the displayed total grows here: 120 coins count up to 240, while the profile has received
  // the extra 120 above.
  DoDigitalGrowth(totalCoins, sumCoins, pellam::data::Sum(sumCoins, sumCoins), {});
}

void PraBattleResultPanel::DoDigitalGrowth(const Ref<Text>& text, int from, int to,
                                           Action<> callback) {
  // A new growth replaces one still in progress. lTDescr first holds the delay and then, from
  // inside its callback, the counting tween, so a single Kill stops whichever stage is running.
  lTDescr.Kill();
  lTDescr = Tween::DelayedCall(this, kGrowthDelay, BindWeak([this, text, from, to, callback] {
                                 lTDescr = Tween::Value(
                                               static_cast<float>(from), static_cast<float>(to),
                                               kGrowthSeconds, BindWeak([text](float value) {
                                                 // Rounding up shows a whole number at each step,
                                                 // 120.3 as 121, and still ends exactly on the
                                                 // target.
                                                 SetCount(text, static_cast<int>(std::ceil(value)));
                                               }))
                                               .EndWith(this)
                                               .OnComplete(BindWeak([this, callback] {
                                                 if (!IsDouble) ShowCoins();
                                                 if (callback) callback();
                                               }));
                               }));
}

// Runs when the flying icons have finished, so the balance label changes only as they arrive. A
// label without text is left empty.
void PraBattleResultPanel::OnComplete() {
  if (coins && !coins->text().empty()) ShowCoins();
}

void PraBattleResultPanel::PlaySettleFx() { SettleFx::PlayPair(goFx, go_fx_left, go_fx_right); }

void PraBattleResultPanel::AniEventEnter(const std::string& sound) { PlaySound(sound); }

// Covers removal by any route, as OnPlay does not clear the effects itself and a growth may still
// be counting.
void PraBattleResultPanel::OnDestroy() {
  lTDescr.Kill();
  SettleFx::DestroyPair(go_fx_left, go_fx_right);
}
