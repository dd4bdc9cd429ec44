/*
 * Runs the offer of a level item for an advertisement. BattleDataSource's wantBuyLevelItemID names
 * the item and must be set before the panel opens. OnEnter shows that item, OnPlayAD asks for the
 * advertisement, and Grant adds the reward, closes the panel and tells the battle panel by events.
 */
#include "game/battle/panels/buy_level_item_controller.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/state/battle_data_source.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/pyx_ext.h"

namespace {

constexpr int kItemsPerAd = 2;
constexpr int kOfferText = 100107;

void Close() {
  Tarsk::UIBaseController::Instance()->CloseController(Tarsk::GlobalConstans::UITag::BuyLevelItem);
}

}  // namespace

void BuyLevelItemController::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  itemTips = root->ComponentAt<Text>("BG_Begin/tips");
  itemName = root->ComponentAt<Text>("BG_Begin/itemName");
  closeBtn = root->ComponentAt<Button>("BG_Begin/closeBtn");
  adBtn = root->ComponentAt<Button>("BG_Begin/adBtn");
  ad_icon = root->At("BG_Begin/adBtn/icon");
  ad_loading = root->At("BG_Begin/adBtn/loading");
  ad_loading->SetActive(false);
  closeBtn->onClick.Set(BindWeak(&BuyLevelItemController::OnClickCloseBtn));
  adBtn->onClick.Set(BindWeak(&BuyLevelItemController::OnPlayAD));
}

void BuyLevelItemController::OnEnter() {
  const int wanted = BattleDataSource::Instance().wantBuyLevelItemID;
  // Zero or less means that no item is wanted, and the texts stay as they are.
  if (wanted <= 0) return;
  pellam::PyxExt::LogBuyLevelItemUI(wanted);
  itemName->SetText(Global::GetLanguage(Tables().GetLevelItemByID(wanted)->itemName));
  itemTips->SetText(Global::GetLanguage(kOfferText));
}

void BuyLevelItemController::OnClickCloseBtn() {
  PlaySound("UI_BUTTON");
  Close();
}

void BuyLevelItemController::OnPlayAD() {
  pellam::PyxExt::LogBuyLevelItemWatchAD(BattleDataSource::Instance().wantBuyLevelItemID);
  PlaySound("UI_BUTTON");
  RewardedAdRequest::Begin(p_root, {.type = pellam::RewardedAdType::BuyLevelItem,
                                    .spinner = ad_loading,
                                    .label = ad_icon,
                                    .buttons = {adBtn, closeBtn},
                                    .onReward = BindWeak(&BuyLevelItemController::Grant)});
}

void BuyLevelItemController::Grant() {
  BattleDataSource& battle = BattleDataSource::Instance();
  // Reads the wanted item and clears the request in one step, so it is not left over for later.
  const int itemID = std::exchange(battle.wantBuyLevelItemID, 0);
  Profile().AddLevelItem(itemID, kItemsPerAd);
  Close();
  // Sent after the items have been added, so that a control refreshing its count finds the new
  // ones: 0 becomes 2.
  EventBus::Broadcast(kLevelItemRefresh, itemID);
  // Has to precede the select event, whose listener reads the item from here.
  battle.activeLevelItemID = itemID;
  EventBus::Broadcast(kLevelItemSelect, true);
}
