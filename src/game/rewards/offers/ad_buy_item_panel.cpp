/*
 * Offers one level item in return for watching an advertisement. The panel is hidden rather than
 * destroyed, so it can be used again: ShowADItem sets the item, PlayAD requests the advertisement,
 * and AdSuccess credits the item and closes. They share mItemID, which CloseAD sets to 0, and that
 * bars PlayAD until ShowADItem names the next item.
 */
#include "game/rewards/offers/ad_buy_item_panel.h"
#include "game/battle/items/enter_level_select_item_cell_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/profile/player.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

constexpr int kDescriptionText = 70004;
constexpr float kWatchdogSeconds = 5;

}  // namespace

REGISTER_COMPONENT(AdBuyItemPanel);

void AdBuyItemPanel::Describe(Type<AdBuyItemPanel>& type) {
  type.Field("descript", &AdBuyItemPanel::descript)
      .Field("maskbtn", &AdBuyItemPanel::maskbtn)
      .Field("closebtn", &AdBuyItemPanel::closebtn)
      .Field("playAdBtn", &AdBuyItemPanel::playAdBtn)
      .Field("loading", &AdBuyItemPanel::loading)
      .Field("playMark", &AdBuyItemPanel::playMark)
      .Field("itemicon", &AdBuyItemPanel::itemicon);
}

void AdBuyItemPanel::OnCreate() {
  maskbtn->onClick.Add(Bind(&AdBuyItemPanel::CloseAD));
  closebtn->onClick.Add(Bind(&AdBuyItemPanel::CloseAD));
  playAdBtn->onClick.Add(Bind(&AdBuyItemPanel::PlayAD));
  descript->SetText(Global::GetLanguage(kDescriptionText));
}

// Fills the panel but does not activate its object, which CloseAD leaves inactive; that falls to
// the caller.
void AdBuyItemPanel::ShowADItem(int itemID, int levelID, const Asset<Sprite>& icon,
                                const Ref<Animation>& mainAnim) {
  mItemID = itemID;
  mMainAnim = mainAnim;
  itemicon->SetSprite(icon);
}

void AdBuyItemPanel::PlayAD() {
  if (mItemID == 0 || !pellam::AdManager::IsInitialized()) return;
  // Closing during the advertisement would zero mItemID before AdSuccess reads it, hence both
  // closing buttons are handed to the request.
  RewardedAdRequest::Begin(object(),
                           {.type = pellam::RewardedAdType::BuyLevelItem,
                            .watchdogSeconds = kWatchdogSeconds,
                            .spinner = loading,
                            .label = playMark,
                            .buttons = {maskbtn, closebtn},
                            .showsNoAdTip = false,
                            .onReward = Bind(&AdBuyItemPanel::AdSuccess),
                            .onFailure = [] { AlertTips::ShowTips("PLEASE TRY AGAIN LATER"); }});
}

void AdBuyItemPanel::AdSuccess() {
  // The credit comes before the broadcast, so listeners find the item already added, and CloseAD
  // comes last because it zeroes mItemID.
  Profile().AddLevelItem(mItemID, 1);
  EventBus::Broadcast(kAdSelectItem, mItemID);
  CloseAD();
}

void AdBuyItemPanel::CloseAD() {
  mItemID = 0;
  object()->SetActive(false);
  // ShowADItem may have been given no animation; the panel is then simply hidden.
  if (mMainAnim) mMainAnim->Play("EnterLevelAni_1");
}
