/*
 * Pays out collected currency or a reward and shows the amounts counting up. One of the settle
 * methods or ThreeStarCurrency sets the amounts, PalyEnterAni starts the clip, and PlayfigureAni
 * counts up to them and then lets OnDouble apply a gold buff. Both receive buttons end in
 * SetCurrency, where the paid flag lets just one payment through. OnReceiveComplete then closes
 * whatever the panel was opened for, chosen by isReward, isWinPanel and view.
 */
#include "game/results/settlement/countdown_settlement.h"

#include "game/app/app.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/ui_manager.h"
#include "game/results/level_rewards.h"
#include "game/results/screen/battle_result_panel.h"
#include "game/results/screen/win_or_lose_panel.h"
#include "game/results/settlement/level_pay.h"
#include "game/results/widgets/count_up.h"
#include "game/rewards/widgets/currency_ani_ctrl.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/contrast_test.h"

REGISTER_COMPONENT(CountdownSettlement);
REGISTER_COMPONENT(FigureAniEvent);

namespace {

constexpr char kBadgeClip[] = "DoubleTipsCountDown";
constexpr int kAdMultiple = 4;
constexpr int kCoinTalent = 5;
constexpr float kRecountSeconds = 0.5f;
constexpr float kAdRecountSeconds = 1;
constexpr float kAdLingerSeconds = 1.5f;

}  // namespace

void CountdownSettlement::Describe(Type<CountdownSettlement>& type) {
  type.Field("dollarText", &CountdownSettlement::dollarText)
      .Field("diamondText", &CountdownSettlement::diamondText)
      .Field("clickToReceive", &CountdownSettlement::clickToReceive)
      .Field("doubleReward", &CountdownSettlement::doubleReward)
      .Field("rewardLoading", &CountdownSettlement::rewardLoading)
      .Field("rewardIcon", &CountdownSettlement::rewardIcon)
      .Field("rectTrans", &CountdownSettlement::rectTrans)
      .Field("parents", &CountdownSettlement::parents)
      .Field("ani", &CountdownSettlement::ani)
      .Field("Box", &CountdownSettlement::Box)
      .Field("doubleTips", &CountdownSettlement::doubleTips)
      .Field("buff_1_New", &CountdownSettlement::buff_1_New)
      .Field("buff_2_New", &CountdownSettlement::buff_2_New)
      .Field("buff_4_New", &CountdownSettlement::buff_4_New)
      .Field("battleResultPanel", &CountdownSettlement::battleResultPanel)
      .Field("winOrLose", &CountdownSettlement::winOrLose)
      .Field("currencyAniCtrl", &CountdownSettlement::currencyAniCtrl);
}

void CountdownSettlement::OnCreate() {
  clickToReceive->onClick.Add(Bind(&CountdownSettlement::ReceiveCurrency));
  doubleReward->onClick.Add(Bind(&CountdownSettlement::ReceiveDoubleCurrency));
}

void CountdownSettlement::OnSettleCurrency(Orv::Data::PlayerShootParam param) {
  dollarText->SetNumber(0);
  diamondText->SetNumber(0);
  if (param.getCurrencies.empty()) Log::Error("No data have been collected");
  // Entries of the same kind add up, and kinds other than dollars and diamonds are passed over. An
  // empty list is logged but still settles, with nothing collected.
  for (const Currency& collected : param.getCurrencies) {
    const auto kind = static_cast<Global::CurrencyType>(collected.type);
    if (kind == Global::CurrencyType::Dollar) dollars = pellam::data::Sum(dollars, collected.value);
    if (kind == Global::CurrencyType::Diamond)
      diamonds = pellam::data::Sum(diamonds, collected.value);
  }
  AddBonuses();
  // The buttons stay hidden until OnDouble has multiplied the amounts, since collecting earlier
  // would pay without the buff.
  if (HasGoldBuff(LevelInPlay())) ShowButtons(false);
}

void CountdownSettlement::AddBonuses() {
  const int skill = static_cast<int>(Global::MateSkillType::AddGoldsOutput);
  if (const auto mate = UIManager::GetGameMateBySkillType(skill)) {
    // Bonuses round up and build on each other, for dollars only. With 101 dollars and a
    // skillResult of 0.25, the mate adds 26 and makes 127; a talent at level 2 with an
    // increaseParam of 5 then adds 13, a tenth of 127 rounded up, and makes 140.
    dollars = pellam::data::Sum(dollars, math::ToInt(std::ceil(mate->skillResult * dollars)));
  }
  if (!pellam::ContrastTest::AddDungeonExpedition()) return;
  const auto talent = Tables().GetTalentByID(kCoinTalent);
  const int level = Profile().GetTalentSkills(kCoinTalent);
  if (talent && level > 0) {
    dollars = pellam::data::Sum(
        dollars, math::ToInt(std::ceil(level * dollars * talent->increaseParam * 0.01f)));
  }
}

void CountdownSettlement::ThreeStarCurrency(int level) {
  // This replaces the dollars instead of adding to them and leaves the diamonds as they are.
  dollars = LevelCoins(level, Orv::Data::ShootPhase::Gold);
}

void CountdownSettlement::OnSettleRewardCurrency(int rewardDollars, int rewardDiamonds) {
  dollars = rewardDollars;
  diamonds = rewardDiamonds;
  // From here on the panel counts as a reward: paying runs onRewardPaid, and finishing closes the
  // unlock panel.
  isReward = true;
}

void CountdownSettlement::OnSettleReward_Currency(int rewardDollars, int rewardDiamonds,
                                                  Ref<Component> unlockPanel) {
  OnSettleRewardCurrency(rewardDollars, rewardDiamonds);
  unlockPanel3D = std::move(unlockPanel);
}

void CountdownSettlement::PalyEnterAni() {
  Box->SetEnabled(true);
  dollarText->SetText({});
  diamondText->SetText({});
  // The whole diamond row is hidden when there are none, so diamonds must be set before the clip
  // starts.
  diamondText->object()->parent()->SetActive(diamonds > 0);
  ani->Restart("CountMoneyNewAni");
}

void CountdownSettlement::PlayfigureAni(float length) {
  CountUp(dollarText, 0, dollars, length);
  // The buff step hangs on the diamond count, so that count is started even when it runs from zero
  // to zero.
  CountUp(diamondText, 0, diamonds, length).OnComplete(Bind(&CountdownSettlement::OnDouble));
}

void CountdownSettlement::ShowButtons(bool shown) {
  clickToReceive->object()->SetActive(shown);
  doubleReward->object()->SetActive(shown);
}

void CountdownSettlement::OnDouble() {
  // The test comes before spending, so a win panel never uses up a buff.
  if (isWinPanel || !HasGoldBuff(LevelInPlay())) return;
  const int factor = SpendGoldBuff(LevelInPlay());
  const float length = ShowBadge(factor == 2 ? buff_1_New : buff_2_New, 0.5f);
  Tween::DelayedCall(object(), length, Bind([this, factor] {
                       // The counts start from the old amounts, so they have to be set going
                       // before the fields change. With 120 dollars and a factor of 2 the text
                       // runs from 120 to 240, and 240 is what the buttons then pay, or 960 after
                       // an ad.
                       CountUp(dollarText, dollars, dollars * factor, kRecountSeconds);
                       CountUp(diamondText, diamonds, diamonds * factor, kRecountSeconds);
                       dollars = pellam::data::Product(dollars, factor);
                       diamonds = pellam::data::Product(diamonds, factor);
                       ShowButtons(true);
                     }));
}

float CountdownSettlement::ShowBadge(const Asset<Sprite>& sprite, float speed) {
  doubleTips->SetSprite(sprite);
  // The size is taken from the sprite, so it has to follow the new one.
  doubleTips->SetNativeSize();
  doubleTips->object()->SetActive(true);
  const auto badge = doubleTips->GetComponent<Animation>();
  badge->Restart(kBadgeClip);
  badge->SetSpeed(kBadgeClip, speed);
  return badge->Length(kBadgeClip);
}

// Answers false if the panel has paid already.
bool CountdownSettlement::SetCurrency(int multiple) {
  // The flag is set in the same step as it is tested, so a tap and a finished ad cannot both pay.
  if (std::exchange(paid, true)) return false;
  RewardedAdRequest::Cancel(object());
  clickToReceive->SetInteractable(false);
  doubleReward->SetInteractable(false);
  // During a battle the amounts go to the temporary balances and the level's win rewards are paid
  // as well. Outside one, currencyAniCtrl is handed the dollars and the diamonds go straight to
  // the profile.
  if (inBattle()) {
    UIManager::AddTempCoins(pellam::data::Product(multiple, dollars));
    UIManager::SetTempDiamonds(
        pellam::data::Sum(UIManager::TempDiamonds(), pellam::data::Product(multiple, diamonds)));
    PayLevelRewardsOfWin(LevelInPlay());
    return true;
  }
  currencyAniCtrl->PlayCurrencyAni(currencyAniCtrl->object()->position(), multiple * dollars,
                                   "level double gold");
  Profile().SetDiamonds(
      pellam::data::Sum(Profile().diamonds(), pellam::data::Product(multiple, diamonds)));
  // The action is taken out of its field before it runs, so it cannot run a second time.
  if (isReward) std::exchange(onRewardPaid, {})();
  // The balances are redrawn after the diamonds have been stored, or the screens would show the
  // old ones.
  if (isWinPanel && battleResultPanel) battleResultPanel->SetCurrency();
  if (isWinPanel && winOrLose) winOrLose->SetCurrency();
  return true;
}

void CountdownSettlement::ReceiveCurrency() {
  if (SetCurrency(1)) OnReceiveComplete();
}

void CountdownSettlement::ReceiveDoubleCurrency() {
  // Nothing is paid yet: the amounts are settled in OnAdWatched, once the request reports its
  // reward.
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::CHAPTER_CD_PARACHUTE,
                                      .spinner = rewardLoading,
                                      .label = rewardIcon,
                                      .onReward = Bind(&CountdownSettlement::OnAdWatched)});
}

void CountdownSettlement::OnAdWatched() {
  // If the plain amount was collected first, the ad neither pays nor counts as a view.
  if (!SetCurrency(kAdMultiple)) return;
  Profile().SetRewardAdViews(pellam::data::Sum(Profile().rewardAdViews(), 1));
  Tween::DelayedCall(object(), ShowBadge(buff_4_New, 0.8f), Bind([this] {
                       PlaySound("SE_SCORE_SHOW");
                       // SetCurrency leaves the fields unmultiplied, so the text can still run
                       // from the single amount to four times that. The panel lingers for 1.5
                       // seconds, half a second longer than the dollar count takes.
                       CountUp(dollarText, dollars, kAdMultiple * dollars, kAdRecountSeconds);
                       CountUp(diamondText, diamonds, kAdMultiple * diamonds, kRecountSeconds);
                       Tween::DelayedCall(object(), kAdLingerSeconds,
                                          Bind(&CountdownSettlement::OnReceiveComplete));
                     }));
}

void CountdownSettlement::OnReceiveComplete() {
  // A reward takes precedence over a win panel, and the battle's mediator is told only when
  // neither applies.
  if (isReward) {
    if (unlockPanel3D) Destroy(unlockPanel3D->object());
  } else if (isWinPanel) {
    if (battleResultPanel && battleResultPanel->curWeapon)
      battleResultPanel->curWeapon->SetActive(true);
    Destroy(object());
  } else if (view) {
    view->mMediator->OnGameOver();
  }
}

void FigureAniEvent::Describe(Type<FigureAniEvent>& type) {
  type.Extends<FigureAniRelay>().Field("settle", &FigureAniEvent::settle);
}
