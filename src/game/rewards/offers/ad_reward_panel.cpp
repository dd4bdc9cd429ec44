/*
 * Runs the screen where watched advertisements add up to a weapon. OnShow wires the widgets, loads
 * the saved progress, resumes the waiting times and opens a page. A finished advertisement leads
 * from OnPlayAd to OnAdRewarded, which raises the count in Prefs, then either unlocks the weapon
 * or redraws the progress, and pays dollars in both cases. Count, weapon and unlock time are kept
 * in Prefs and the short pause in UIManager::Offers, so they outlast the panel; CheckWeaponId and
 * CheckCountDown refresh the members from there.
 */
#include "game/rewards/offers/ad_reward_panel.h"

#include <algorithm>

#include "engine/messaging/event_bus.h"
#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/util/utils.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/lobby/widgets/scroll_view_3d_util.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/pyx_ext.h"
#include "game/weapons/purchase_success.h"

namespace {

constexpr float kLeaveAfterUnlock = 1;
constexpr float kDollarFlightSeconds = 0.5f;
constexpr float kDollarInterval = 0.1f;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

}  // namespace

REGISTER_COMPONENT(AdRewardPanel);

void AdRewardPanel::Describe(Type<AdRewardPanel>& type) {
  using P = AdRewardPanel;
  type.Field("btnAd", &P::btnAd)
      .Field("btnAdLoad", &P::btnAdLoad)
      .Field("btnBack", &P::btnBack)
      .Field("btnTip", &P::btnTip)
      .Field("btnCountDown", &P::btnCountDown)
      .Field("btnAdCountDown", &P::btnAdCountDown)
      .Field("btnLeft", &P::btnLeft)
      .Field("btnRight", &P::btnRight)
      .Field("btnLock", &P::btnLock)
      .Field("txtCountDown", &P::txtCountDown)
      .Field("txtAdCountDown", &P::txtAdCountDown)
      .Field("dollarTxt", &P::dollarTxt)
      .Field("weaponName", &P::weaponName)
      .Field("prgsText", &P::prgsText)
      .Field("txtTip1", &P::txtTip1)
      .Field("txtDollars", &P::txtDollars)
      .Field("weaponLevel", &P::weaponLevel)
      .Field("prgsRect", &P::prgsRect)
      .Field("weaponTip", &P::weaponTip)
      .Field("prepareSpeedRatioText", &P::prepareSpeedRatioText)
      .Field("bulletSpeedRatioText", &P::bulletSpeedRatioText)
      .Field("magnificationRatioText", &P::magnificationRatioText)
      .Field("cartridgeCapacityTxt", &P::cartridgeCapacityTxt)
      .Field("attackRangeTxt", &P::attackRangeTxt)
      .Field("pgrsContainer", &P::pgrsContainer)
      .Field("AnimRoot", &P::AnimRoot)
      .Field("AnimStartPos", &P::AnimStartPos)
      .Field("AnimEndPos", &P::AnimEndPos)
      .Field("AnimItems", &P::AnimItems)
      .Field("ScrollViewUtil", &P::ScrollViewUtil)
      .Method("OnShow", &P::OnShow);
}

// CheckWeaponId has to run before the search because it fills RewardList, and InitView before
// UpdateScroll so that the page listener is in place when the first page is set.
void AdRewardPanel::OnShow(int weaponId) {
  InitView();
  CheckWeaponId();
  CheckCountDown();
  const auto wanted = std::ranges::find(RewardList, weaponId);
  UpdateScroll(wanted == RewardList.end() ? 0 : wanted - RewardList.begin());
}

void AdRewardPanel::InitView() {
  // The report is held outside the panel, hence the weak binding; OnClickBack also empties it.
  UIManager::Offers().advancedWeapon.report = BindWeak(&AdRewardPanel::OnAdCooling);
  ScrollViewUtil->OnPageChange.Add(Bind(&AdRewardPanel::OnPageChanged));
  btnAd->onClick.Add(Bind(&AdRewardPanel::OnPlayAd));
  btnBack->onClick.Add(Bind(&AdRewardPanel::OnClickBack));
  btnTip->onClick.Add(Bind(&AdRewardPanel::OnClickTip));
  btnLeft->onClick.Add(Bind(&AdRewardPanel::TurnPage, false));
  btnRight->onClick.Add(Bind(&AdRewardPanel::TurnPage, true));
  btnAdCountDown->SetActive(false);
  dollarTxt->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  txtDollars->SetText(Format("+{0}", UIManager::AdRewardDollars));
}

void AdRewardPanel::CheckWeaponId() {
  RewardList = UIManager::GetAdRewardWeaponList();
  curAdRewardCount = Prefs::GetInt(Global::adRewardCount);
  curAdWeaponId = Prefs::GetInt(Global::adRewardWeapon);
  // 0 stands for no weapon chosen; the first on the list then takes its place, in memory only. If
  // the list is empty too, the lock is shown and the close event can shut the panel.
  if (curAdWeaponId == 0 && !RewardList.empty()) curAdWeaponId = RewardList.front();
  if (curAdWeaponId == 0) {
    btnLock->SetActive(true);
    EventBus::AddPermanent(kCloseAdRewardPanel, Bind(&AdRewardPanel::OnClickBack));
  }
}

void AdRewardPanel::OnClickBack() {
  // The back button, the close event and the delayed call after an unlock all lead here, so a call
  // can come twice or after the panel is gone. The exchange lets only the first one through.
  if (!alive() || std::exchange(leaving, true)) return;
  UIManager::Offers().advancedWeapon.report = {};
  Destroy(object());
  UIBookMarkPanel::ReturnToMap();
}

void AdRewardPanel::OnPlayAd() {
  if (RewardedAdRequest::IsRunning(object())) return;
  pellam::PyxExt::LogAd2Weapon(curAdWeaponId, curAdRewardCount, sumAdRewardCount);
  const auto explain = [](auto currency) {
    Global::TipOfNoEnoughCoin()->OnCoinInsufficient(currency);
  };
  // The currency type is read now, at the click, so a later page change does not alter the failure
  // message.
  RewardedAdRequest::Begin(object(),
                           {.type = pellam::RewardedAdType::AD_2_WEAPON,
                            .spinner = btnAdLoad,
                            .label = btnAd->object()->At("Icon"),
                            .showsNoAdTip = false,
                            .onReward = Bind(&AdRewardPanel::OnAdRewarded),
                            .onFailure = Detached(explain, CurrWeaponItem->currentcyType)});
}

void AdRewardPanel::OnAdRewarded() {
  const int watched = pellam::data::Sum(Prefs::GetInt(Global::adRewardCount), 1);
  // Saved first, because CheckWeaponId reads the count back from Prefs. With 3 needed, counts 1
  // and 2 only add progress and 3 unlocks.
  Prefs::SetInt(Global::adRewardCount, watched);
  // The carousel may have been dragged on meanwhile, so its page says nothing about what is earned.
  if (watched >= UIManager::GetAdRewardUnlockCount(curAdWeaponId)) {
    UnlockWeapon();
  } else {
    CheckWeaponId();
    // StartTime leaves this flag set when it runs out, so without the reset an old long wait would
    // keep the short pause below from starting.
    IsCountDown = false;
    btnAdCountDown->SetActive(true);
    if (CurrWeaponItem->id == curAdWeaponId) UpdatePgrs(curAdRewardCount);
  }
  // After an unlock, CheckCountDown may have started the long wait, which then takes the place of
  // the short pause.
  if (!IsCountDown) {
    UIManager::Offers().advancedWeapon.timeLeft = UIManager::AdRewardCountDown;
    UIManager::Offers().advancedWeapon.running = true;
  }
  AddDollars(UIManager::AdRewardDollars);
}

// The order matters: the time and the zeroes must be saved before CheckWeaponId and CheckCountDown
// read them, and the weapon must be announced before CheckWeaponId replaces curAdWeaponId.
void AdRewardPanel::UnlockWeapon() {
  Profile().SetWeaponOwn(curAdWeaponId);
  Prefs::SetLong(Global::adRewardTime, pellam::Utils::timestamp());
  Prefs::SetInt(Global::adRewardCount, 0);
  Prefs::SetInt(Global::adRewardWeapon, 0);
  UpdatePgrs(sumAdRewardCount);
  OnPurchaseSuccess(Tables().GetWeaponByid(curAdWeaponId));
  CheckWeaponId();
  CheckCountDown();
  UpdateScroll(0);
  CallAfter(kLeaveAfterUnlock, Bind(&AdRewardPanel::OnClickBack));
}

void AdRewardPanel::OnPurchaseSuccess(const Row<pellam::WeaponDefine>& weapon) {
  // Keeps UpdateScroll from showing the carousel while the unlock view is open; OnPurchaseClose
  // brings it back. The panel leaves a second after the unlock and may be gone by then, so that
  // callback is bound weakly.
  IsOpenUnlockView = true;
  if (const auto gained = PurchaseSuccess::ShowBought(weapon, WeaponUnlockType::Shop,
                                                      BindWeak(&AdRewardPanel::OnPurchaseClose)))
    gained->isWinPanel = true;
}

void AdRewardPanel::OnPurchaseClose() {
  IsOpenUnlockView = false;
  Scroll3DViewEnable(true);
}

void AdRewardPanel::AddDollars(int dollars) {
  Profile().ChangeDollars(dollars, "ad reward");
  dollarTxt->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  StartTask(FlyDollar());
}

// Sends the icons off one after another. With 5 icons the last starts at 0.4 s and lands at 0.9 s,
// and the root is hidden at 5 * 0.1 + 0.5 = 1 s. Without the last wait the root would vanish with
// icons still in flight.
Task AdRewardPanel::FlyDollar() {
  AnimRoot->SetPosition(AnimStartPos->position());
  AnimRoot->SetActive(true);
  for (const Ref<SceneObject>& icon : AnimItems) {
    icon->SetPosition(AnimStartPos->position());
    icon->SetActive(true);
    Tween::Move(icon, AnimEndPos->position(), kDollarFlightSeconds)
        .OnComplete(Detached(
            [](auto icon) {
              icon->SetActive(false);
              PlaySound("SE_GETCURRENCY");
            },
            icon));
    co_await Seconds(kDollarInterval);
  }
  co_await Seconds(kDollarFlightSeconds);
  AnimRoot->SetActive(false);
}

void AdRewardPanel::CheckCountDown() {
  IsCountDown = false;
  // A full value means that no short pause is under way. Any other value is the rest of one, so
  // its display comes back when the panel is opened again.
  if (UIManager::Offers().advancedWeapon.timeLeft != UIManager::AdRewardCountDown) {
    btnAdCountDown->SetActive(true);
    UIManager::Offers().advancedWeapon.running = true;
  }
  if (!UIManager::IsOpenAdRewardFun()) return;

  const int64_t unlockedAt = Prefs::GetLong(Global::adRewardTime);
  // Unlocked at 1000 with a wait of 600, a clock at 1200 leaves 400 seconds. A stored time of 0
  // means no wait.
  totalTime =
      unlockedAt > 0
          ? pellam::data::Saturated(unlockedAt + UIManager::AdRewardCD - pellam::Utils::timestamp())
          : 0;
  IsCountDown = totalTime > 0;
  CountDown(totalTime);
  if (IsCountDown) StartTask(StartTime());
}

Task AdRewardPanel::StartTime() {
  while (totalTime > 0) {
    co_await Seconds(1);
    CountDown(--totalTime);
  }
  Prefs::SetInt(Global::adRewardTime, 0);
}

// Swaps the advertisement button for the clock while time is left; 3661 seconds read 01:01:01.
void AdRewardPanel::CountDown(int seconds) {
  btnAd->object()->SetActive(seconds <= 0);
  btnCountDown->SetActive(seconds > 0);
  if (seconds <= 0) return;
  txtCountDown->SetText(
      Format("{0:d2}:{1:d2}:{2:d2}", seconds / kSecondsPerHour % kSecondsPerMinute,
             seconds / kSecondsPerMinute % kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void AdRewardPanel::OnAdCooling(float seconds) {
  if (seconds <= 0) return btnAdCountDown->SetActive(false);
  // The text shows seconds and hundredths, not minutes: 12.5 becomes 1250 and reads 12:50.
  const int hundredths = math::ToInt(seconds * 100);
  txtAdCountDown->SetText(Format("{0:D2}:{1:D2}", hundredths / 100, hundredths % 100));
}
