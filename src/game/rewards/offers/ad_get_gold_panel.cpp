/*
 * Pays out two gold offers, one free and one four times as large for a watched advertisement.
 * Start fills in the labels and wires the buttons; both offers end in Take, which pays, records
 * the use, plays the coins and puts a waiting tip in the button's place. The way back is an event:
 * when true is broadcast under a name from EventName, the handlers registered in OnCreate bring
 * the button back.
 */
#include "game/rewards/offers/ad_get_gold_panel.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/app/util/utils.h"
#include "game/data/profile/player.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/widgets/currency_ani_ctrl.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/pyx_ext.h"

using pellam::PyxExt;
using Tool::DayKey;

namespace {

constexpr int kWaitText = 70002;
constexpr int kNoAdText = 60012;
constexpr int kThousand = 1000;

}  // namespace

REGISTER_COMPONENT(AdGetGoldPanel);

void AdGetGoldPanel::ChildData::Describe(Type<ChildData>& type) {
  type.Field("button", &ChildData::button)
      .Field("buttonText", &ChildData::buttonText)
      .Field("image", &ChildData::image)
      .Field("loading", &ChildData::loading)
      .Field("tip", &ChildData::tip)
      .Field("tipText", &ChildData::tipText);
}

// Exactly one of the two objects is switched on, so an offer cannot be clicked while its tip is
// up.
void AdGetGoldPanel::ChildData::SetTipActive(bool active) const {
  tip->SetActive(active);
  button->object()->SetActive(!active);
}

void AdGetGoldPanel::Describe(Type<AdGetGoldPanel>& type) {
  type.Field("m_closeButton", &AdGetGoldPanel::m_closeButton)
      .Field("m_goldNumber", &AdGetGoldPanel::m_goldNumber)
      .Field("childFree", &AdGetGoldPanel::childFree)
      .Field("childAD", &AdGetGoldPanel::childAD)
      .Field("m_aniCtrl01", &AdGetGoldPanel::m_aniCtrl01)
      .Field("m_aniCtrl02", &AdGetGoldPanel::m_aniCtrl02);
}

// GoldOpenTimeController broadcasts under the same strings, so sender and listener agree only as
// long as both ask here. Whatever is neither AutoScaleSet nor FreeGold becomes AdGold.
std::string AdGetGoldPanel::EventName(TimerEventType event) {
  if (event == TimerEventType::AutoScaleSet) return "AutoScaleSet";
  return event == TimerEventType::FreeGold ? "FreeGold" : "AdGold";
}

std::string AdGetGoldPanel::GoldNumShow() {
  const int gold = Profile().dollars();
  if (gold <= kThousand) return std::to_string(gold);
  // Cut off, not rounded: 12345 gives 12 and 345 / 10 = 34, so 12.34K, and 1009 shows as 1.00K.
  return Format("{0}.{1:D2}K", gold / kThousand, gold % kThousand / 10);
}

void AdGetGoldPanel::OnCreate() {
  EventBus::AddPermanent<bool>(EventName(TimerEventType::FreeGold),
                               Bind(&AdGetGoldPanel::FreeGoldEvent));
  EventBus::AddPermanent<bool>(EventName(TimerEventType::AdGold),
                               Bind(&AdGetGoldPanel::AdGoldEvent));
}

void AdGetGoldPanel::OnEnable() { PyxExt::OnEnterADGetGold(); }

void AdGetGoldPanel::Start() {
  childFree.tipText->SetText(Global::GetLanguage(kWaitText));
  childAD.tipText->SetText(Global::GetLanguage(kWaitText));
  m_goldNumber->SetText(GoldNumShow());
  childFree.buttonText->SetNumber(goldBaseNumber);
  // ADSuccessEvent repeats this product, and the two must stay equal or the label promises another
  // amount than is paid. A base of 50 shows 200.
  childAD.buttonText->SetNumber(goldBaseNumber * ADMultiple);
  m_closeButton->onClick.Add(Bind(&AdGetGoldPanel::Close));
  childFree.button->onClick.Add(Bind(&AdGetGoldPanel::OnClickFree));
  childAD.button->onClick.Add(Bind(&AdGetGoldPanel::OnClickBtn));
}

void AdGetGoldPanel::OnClickFree() {
  PyxExt::OnClickFreeGold(
      std::to_string(Take(DayKey::GetGoldFree, goldBaseNumber, childFree, m_aniCtrl01)));
}

void AdGetGoldPanel::OnClickBtn() {
  RewardedAdRequest::Begin(
      object(), {.type = pellam::RewardedAdType::MainGetGold,
                 .spinner = childAD.loading,
                 .label = childAD.image,
                 .buttons = {childAD.button},
                 .showsNoAdTip = false,
                 .onReward = Bind(&AdGetGoldPanel::ADSuccessEvent),
                 .onFailure = [] { AlertTips::ShowTips(Global::GetLanguage(kNoAdText)); }});
}

void AdGetGoldPanel::ADSuccessEvent() {
  const int gold = goldBaseNumber * ADMultiple;
  PyxExt::OnClickAdGold(std::to_string(Take(DayKey::GetGoldAD, gold, childAD, m_aniCtrl02)));
}

int AdGetGoldPanel::Take(DayKey key, int gold, const ChildData& offer,
                         const Ref<CurrencyAniCtrl>& flyIn) {
  UIManager::AddTempCoins(gold);
  // Has to come before the tip is shown: a count-down that starts with the tip reads the uses left
  // and the time of the last use from the profile.
  Profile().UseAds(key, Orv::Util::Utils::GetCurrentTimeUnix());
  flyIn->PlayCurrencyAni(offer.image->position());
  offer.SetTipActive(true);
  // GetAdsDayUse answers the uses left, not those made: with 5 a day and 3 left, this returns 2.
  return Tool::DayTool::dayPlayCountArray().at(key) - Profile().GetAdsDayUse(key);
}

void AdGetGoldPanel::Close() {
  // Switched off first, so that a second click cannot start another return to the map.
  m_closeButton->SetInteractable(false);
  Destroy(object());
  UIBookMarkPanel::ReturnToMap();
}
