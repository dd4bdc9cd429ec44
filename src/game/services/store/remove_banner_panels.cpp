#include "game/services/store/remove_banner_panels.h"

#include "engine/messaging/event_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/app.h"
#include "game/data/util/utils.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/pyx_ext.h"
#include "game/services/store/my_iap_manager.h"

using pellam::AdManager;
using pellam::PyxExt;

namespace {

constexpr int kTitleText = 100100;
constexpr int kTipsText = 100101;
constexpr int kButtonText = 100102;

}  // namespace

REGISTER_COMPONENT(RemoveBannerCtrl);
REGISTER_COMPONENT(RemoveAdsPanelCtrl);

void RemoveBannerCtrl::Describe(Type<RemoveBannerCtrl>& type) {
  type.Field("btn", &RemoveBannerCtrl::btn);
}

RemoveBannerCtrl::RemoveBannerCtrl() : SellingPanel(MyIapManager::kRemoveBannerRow) {}

void RemoveBannerCtrl::OnCreate() { btn->onClick.Add(Bind(&RemoveBannerCtrl::CloseBanner)); }

void RemoveBannerCtrl::CloseBanner() {
  PyxExt::LogRemoveBannerClick();
  PlaySound("UI_BUTTON");
  btn->SetInteractable(false);
  if (!StartPurchase()) StartTask(ShowRemoveAdsPanel());
}

void RemoveBannerCtrl::OnBought() {
  btn->SetInteractable(true);
  EventBus::Broadcast("CloseBanner");
}

void RemoveBannerCtrl::OnNotBought(bool explained) {
  if (explained) {
    btn->SetInteractable(true);
  } else {
    StartTask(ShowRemoveAdsPanel());
  }
}

Task RemoveBannerCtrl::ShowRemoveAdsPanel() {
  const TemplateLoad load = Resources::TemplateAsync("Unpack/RemoveAdsPanel");
  co_await load;
  btn->SetInteractable(true);
  // The button lies above the panel, so it can be tapped again while that is open.
  if (adsPanel) co_return;
  adsPanel = Instantiate(load.result());
  PyxExt::LogRemoveBanner24hours();
}

void RemoveAdsPanelCtrl::Describe(Type<RemoveAdsPanelCtrl>& type) {
  type.Field("mask_btn", &RemoveAdsPanelCtrl::mask_btn)
      .Field("close_btn", &RemoveAdsPanelCtrl::close_btn)
      .Field("ad_btn", &RemoveAdsPanelCtrl::ad_btn)
      .Field("ad_loading", &RemoveAdsPanelCtrl::ad_loading)
      .Field("ad_btnIcon", &RemoveAdsPanelCtrl::ad_btnIcon)
      .Field("title", &RemoveAdsPanelCtrl::title)
      .Field("tips", &RemoveAdsPanelCtrl::tips)
      .Field("btnTips", &RemoveAdsPanelCtrl::btnTips);
}

void RemoveAdsPanelCtrl::OnCreate() {
  mask_btn->onClick.Add(Bind(&RemoveAdsPanelCtrl::CloseUI));
  close_btn->onClick.Add(Bind(&RemoveAdsPanelCtrl::CloseUI));
  ad_btn->onClick.Add(Bind(&RemoveAdsPanelCtrl::PlayAD));
  title->SetText(Global::GetLanguage(kTitleText));
  tips->SetText(Global::GetLanguage(kTipsText));
  btnTips->SetText(Global::GetLanguage(kButtonText));
  ad_loading->SetActive(false);
}

void RemoveAdsPanelCtrl::OnDestroy() {
  if (waitingForAd && AdManager::instance) AdManager::instance->CancelPlayRewardAd();
}

void RemoveAdsPanelCtrl::CloseUI() {
  PlaySound("UI_BUTTON");
  Destroy(object());
}

void RemoveAdsPanelCtrl::PlayAD() {
  PyxExt::LogRemoveBannerWatchAD();
  PlaySound("UI_BUTTON");
  SetWaiting(true);
  AdManager::instance->TryPlayRewardAd(pellam::RewardedAdType::RemoveBanner,
                                       Bind(&RemoveAdsPanelCtrl::OnAdResult));
}

void RemoveAdsPanelCtrl::OnAdResult(bool success) {
  // A scene change may have taken the panel while the advertisement played; the reward still holds.
  if (alive()) SetWaiting(false);
  if (!success) return;
  AdManager::SetRemoveBannerTime(pellam::Utils::timestamp());
  AdManager::SetNoForcedBanner(1);
  EventBus::Broadcast("CloseBanner");
  Destroy(object());
}

void RemoveAdsPanelCtrl::SetWaiting(bool waiting) {
  waitingForAd = waiting;
  SetAdSpinner(ad_loading, waiting);
  ad_btnIcon->SetActive(!waiting);
  for (const Ref<Button>& button : {mask_btn, close_btn, ad_btn}) button->SetInteractable(!waiting);
}
