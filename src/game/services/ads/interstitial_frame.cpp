/*
 * Fills the notice from the data parked in GlobalDataSource and sells the product of the row given
 * to the base class. Closing by the button and a completed purchase both end in Close, which hands
 * control back through the parked callback.
 */
#include "game/services/ads/interstitial_frame.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/services/pyx_ext.h"
#include "game/services/store/my_iap_manager.h"

REGISTER_COMPONENT(InterstitialFrame_Control);

InterstitialFrame_Control::InterstitialFrame_Control()
    : SellingPanel(MyIapManager::kRemoveAdsRow) {}

void InterstitialFrame_Control::OnCreate() {
  const Ref<SceneObject> card = object()->At("BG_Begin");
  s_titleText = card->ComponentAt<Text>("title");
  s_contentText = card->ComponentAt<Text>("tips");
  s_iapBuyText = card->ComponentAt<Text>("btn_enter/btnTips");
  card->ComponentAt<Button>("Close")->onClick.Set(Bind(&InterstitialFrame_Control::ClickClose));
  card->ComponentAt<Button>("btn_enter")->onClick.Set(Bind(&InterstitialFrame_Control::Buy));
}

void InterstitialFrame_Control::OnEnable() {
  const Data& notice = GlobalDataSource::Instance().interstitialFrameFrameData;
  s_titleText->SetText(notice.title);
  s_contentText->SetText(notice.content);
  // Without a store product the notice still opens, but it keeps the price text it had and does
  // not listen to the store.
  if (const std::optional<Product> product = StoreProduct()) {
    ListenToStore();
    s_iapBuyText->SetText(product->localizedPrice);
  }
}

void InterstitialFrame_Control::ClickClose() {
  PlaySound("UI_BUTTON");
  pellam::PyxExt::LogRemoveADSUI("Close");
  Close();
}

void InterstitialFrame_Control::Close() {
  // Gone at once: the end of the frame may not come until the interstitial is over.
  DestroyNow(object());
  // The component is already destroyed here, so nothing of its own may be used. The parked data is
  // emptied before the callback runs, so a new notice parked by the callback is kept.
  std::exchange(GlobalDataSource::Instance().interstitialFrameFrameData, {}).callBack();
}

void InterstitialFrame_Control::Buy() {
  PlaySound("UI_BUTTON");
  StartPurchase();
}

void InterstitialFrame_Control::OnBought() {
  // Logged first, because Close destroys this component.
  LogPurchase();
  Close();
}
