/*
 * Credits the profile first and then plays a timed sequence that only illustrates the payment. The
 * public calls build a Payment holding the old balance and the gain of each currency, either from
 * the pending amounts or from the given coins. Play then schedules three stages from it: the
 * popup, the flight of the icons and the counting of the texts. Because the stages carry their own
 * copy of the amounts, clearing the pending currency or changing the balance later does not alter
 * what they show.
 */
#include "game/rewards/widgets/currency_ani_ctrl.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/ui_manager.h"

namespace {

constexpr char kBothClip[] = "CurrencyPopupAni";
constexpr char kCoinsClip[] = "CurrencyPopupMoneyAni";
constexpr char kDiamondsClip[] = "CurrencyPopupDiamondAni";

constexpr float kPopupDelay = 0.2f;
constexpr float kFlySeconds = 0.6f;
constexpr float kIconInterval = 0.1f;
constexpr float kCountSeconds = 0.5f;

void Gather(const std::vector<Ref<SceneObject>>& icons) {
  for (const Ref<SceneObject>& icon : icons) {
    // A move left over from an earlier sequence would go on pulling the icon away from the centre
    // it is reset to here.
    Tween::KillAllOf(icon);
    icon->SetLocalPosition({});
    icon->SetActive(true);
  }
}

}  // namespace

REGISTER_COMPONENT(CurrencyAniCtrl);

void CurrencyAniCtrl::Describe(Type<CurrencyAniCtrl>& type) {
  type.Field("mCoins", &CurrencyAniCtrl::mCoins)
      .Field("mDiamonds", &CurrencyAniCtrl::mDiamonds)
      .Field("mTransCoin", &CurrencyAniCtrl::mTransCoin)
      .Field("mTransDiamond", &CurrencyAniCtrl::mTransDiamond)
      .Field("go", &CurrencyAniCtrl::go)
      .Field("parent", &CurrencyAniCtrl::parent)
      .Field("trans_Coin", &CurrencyAniCtrl::trans_Coin)
      .Field("trans_Diamond", &CurrencyAniCtrl::trans_Diamond)
      .Field("ani", &CurrencyAniCtrl::ani)
      .Field("coinsTxt", &CurrencyAniCtrl::coinsTxt)
      .Field("diamondsTxt", &CurrencyAniCtrl::diamondsTxt)
      .Field("aniRoot", &CurrencyAniCtrl::aniRoot);
}

void CurrencyAniCtrl::PlayCurrencyAni(int level, const Ref<ChallengeItem>& item) {
  // Without an item nothing is banked, and the pending currency stays pending.
  if (item) PlayCurrencyAni(item->startPos->position());
}

void CurrencyAniCtrl::PlayCurrencyAni(Vec3 position) { Play(position, BankPending()); }

void CurrencyAniCtrl::PlayCurrencyAni(Vec3 position, int coins, const std::string& reason) {
  // The balance is noted before the payment changes it, since the counter starts from the old
  // figure.
  const Credit credit{Profile().dollars(), coins};
  if (coins != 0) Profile().SetDollars(pellam::data::Sum(credit.before, coins), reason);
  Play(position, {.coins = credit});
}

// Measured on the clip for both currencies, whichever clip is played, so the timing of the later
// stages is the same for all payments.
float CurrencyAniCtrl::GetAniLength() const { return ani->Length(kBothClip); }

// Answers the first item with this id, or an empty reference if there is none or `parent` is not
// set.
Ref<ChallengeItem> CurrencyAniCtrl::getCurrItem(int level) const {
  if (!parent) return {};
  for (const Ref<ChallengeItem>& item : parent->ComponentsInChildren<ChallengeItem>()) {
    if (item->id == level) return item;
  }
  return {};
}

CurrencyAniCtrl::Payment CurrencyAniCtrl::BankPending() {
  const Credit coins{Profile().dollars(), UIManager::TempCoins()};
  const Credit diamonds{Profile().diamonds(), UIManager::TempDiamonds()};
  if (coins.amount != 0)
    Profile().SetDollars(pellam::data::Sum(coins.before, coins.amount),
                         "pass challenge level gold");
  if (diamonds.amount != 0)
    Profile().SetDiamonds(pellam::data::Sum(diamonds.before, diamonds.amount));
  // Cleared only after both amounts have been read and paid; left in place, they would be paid
  // again by the next call.
  UIManager::OnClearCurrency();
  return {coins, diamonds};
}

void CurrencyAniCtrl::Play(Vec3 position, const Payment& payment) {
  const int diamonds = payment.diamonds ? payment.diamonds->amount : 0;
  // If the clip lasts 1 second, the burst shows at 0.2, the icons take off at 1.2 and the counters
  // start at 1.8, just as the first icon is due to land. Later icons land while the figures are
  // running.
  const float takeOff = kPopupDelay + GetAniLength();
  CallAfter(kPopupDelay, Bind(&CurrencyAniCtrl::Popup, position, payment));
  CallAfter(takeOff, Bind(&CurrencyAniCtrl::OnFlyCurrency, payment.coins.amount, diamonds));
  CallAfter(takeOff + kFlySeconds, Bind([this, payment] {
              CountUp(coinsTxt, payment.coins);
              if (payment.diamonds) CountUp(diamondsTxt, *payment.diamonds);
            }));
}

void CurrencyAniCtrl::Popup(Vec3 position, const Payment& payment) {
  const bool hasCoins = payment.coins.amount != 0;
  const bool hasDiamonds = payment.diamonds && payment.diamonds->amount != 0;
  go->SetPosition(position);
  go->SetActive(true);
  if (hasCoins) {
    trans_Coin->SetActive(true);
    Gather(mCoins);
  }
  if (hasDiamonds) {
    trans_Diamond->SetActive(true);
    Gather(mDiamonds);
  }

  if (hasCoins) {
    ani->Restart(hasDiamonds ? kBothClip : kCoinsClip);
  } else if (payment.diamonds) {
    // Reached when there are no coins but the payment covers diamonds. A payment of zero coins
    // alone restarts no clip and only plays the sound.
    ani->Restart(kDiamondsClip);
  }
  PlaySound("SE_OPEN_BOX");
}

void CurrencyAniCtrl::OnFlyCurrency(int coins, int diamonds) {
  // On a screen without a counter for them, the icons vanish where they burst out.
  const auto placeOf = [this](const Ref<SceneObject>& counter) {
    return (counter ? counter : go)->position();
  };
  if (coins > 0) StartTask(OnFly(mCoins, placeOf(mTransCoin), Global::CurrencyType::Dollar));
  if (diamonds > 0)
    StartTask(OnFly(mDiamonds, placeOf(mTransDiamond), Global::CurrencyType::Diamond));
}

// The icons come by value because the task goes on after its caller has returned.
Task CurrencyAniCtrl::OnFly(std::vector<Ref<SceneObject>> icons, Vec3 end,
                            Global::CurrencyType currency) {
  for (const Ref<SceneObject>& icon : icons) {
    Tween::Move(icon, end, kFlySeconds)
        .OnComplete(Bind(&CurrencyAniCtrl::OnArrived, icon, currency));
    // Spaces the departures without waiting for a landing: icon 3 leaves 0.2 seconds after icon 1,
    // while that one is still in the air.
    co_await Seconds(kIconInterval);
  }
}

void CurrencyAniCtrl::OnArrived(const Ref<SceneObject>& icon, Global::CurrencyType currency) {
  const bool isCoin = currency == Global::CurrencyType::Dollar;
  icon->SetActive(false);
  if (isCoin) PlaySound("SE_GETCURRENCY");
  if (aniRoot) aniRoot->Play(isCoin ? "CurrencyMoneyAni" : "CurrencyMasonryAni");
}

// Adds the tweened gain to the old balance. From 500 with a gain of 120, the text reads 560 when
// the tween is at 60.
void CurrencyAniCtrl::CountUp(const Ref<Text>& counter, Credit credit) {
  // Only the gain is tweened: a float could not hold a large balance exactly.
  Tween::Value(0, credit.amount, kCountSeconds, Bind([counter, credit](float gained) {
                 // Checked at every step, as a screen may have no counter for this currency.
                 if (counter)
                   counter->SetText(Global::CurrencyScaleConversion(
                       pellam::data::Sum(credit.before, math::RoundToInt(gained))));
               }));
}
