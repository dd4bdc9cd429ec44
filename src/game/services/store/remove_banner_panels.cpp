/*
 * Offers two ways to be rid of the banner: a purchase, or a rewarded advertisement. A click on the
 * button tries the store first, and the advertisement panel is loaded if no purchase starts or if
 * one fails without an explanation. Both ways store the no-banner flag before they broadcast
 * kCloseBanner. The button stays locked from the click until the purchase is answered or the panel
 * has loaded.
 */
#include "game/services/store/remove_banner_panels.h"
#include "game/services/ads/ad_perception.h"

#include "engine/messaging/event_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/app.h"
#include "game/app/kit/shade.h"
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

void RemoveBannerCtrl::OnCreate() {
  btn->onClick.Add(Bind(&RemoveBannerCtrl::CloseBanner));
  // Sets the button's visibility at once instead of leaving it to the first frame's Update.
  Update();
}

void RemoveBannerCtrl::Update() {
  // Without an ad manager the banner counts as shown, so the button stays available.
  const bool bannerShown = !AdManager::instance || AdManager::instance->IsBannerWanted();
  btn->object()->SetActive(bannerShown && !Shade::AnyShown());
}

void RemoveBannerCtrl::CloseBanner() {
  PyxExt::LogRemoveBannerClick();
  PlaySound("UI_BUTTON");
  // Keeps a second click from starting another purchase or load. Every path from here has to
  // unlock the button: OnBought, an explained failure, or the end of ShowRemoveAdsPanel.
  btn->SetInteractable(false);
  // A purchase that did not start brings no answer, so OnNotBought will not run and the fallback
  // has to begin here.
  if (!StartPurchase()) StartTask(ShowRemoveAdsPanel());
}

void RemoveBannerCtrl::OnBought() {
  btn->SetInteractable(true);
  // The banner goes first, and this offer with it; then the purchase is logged.
  EventBus::Broadcast(pellam::kCloseBanner);
  LogPurchase();
}

// After an explained failure the player can simply try again. Otherwise the button stays locked
// while the panel loads, and ShowRemoveAdsPanel unlocks it.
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
  // A panel that is still there is kept, so that no second one is stacked on it or logged.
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
  // The spinner starts hidden; PlayAD hands it to the advertisement request.
  ad_loading->SetActive(false);
}

void RemoveAdsPanelCtrl::CloseUI() {
  PlaySound("UI_BUTTON");
  Destroy(object());
}

void RemoveAdsPanelCtrl::PlayAD() {
  PyxExt::LogRemoveBannerWatchAD();
  PlaySound("UI_BUTTON");
  // A failure leaves the panel open, with no message.
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::RemoveBanner,
                                      .spinner = ad_loading,
                                      .label = ad_btnIcon,
                                      .buttons = {mask_btn, close_btn, ad_btn},
                                      .showsNoAdTip = false,
                                      .onReward = Bind(&RemoveAdsPanelCtrl::OnAdRewarded)});
}

// Runs only when the request reports a reward. The timestamp marks when the removal began; it and
// the flag are stored before the broadcast, so the new state is in place when listeners run. The
// panel goes last.
void RemoveAdsPanelCtrl::OnAdRewarded() {
  AdManager::SetRemoveBannerTime(pellam::Utils::timestamp());
  AdManager::SetNoForcedBanner(1);
  EventBus::Broadcast(pellam::kCloseBanner);
  Destroy(object());
}
