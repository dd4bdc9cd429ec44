/*
 * Runs one item button of the battle panel. A click disarms the item if it is armed, arms it if
 * the player owns some, and otherwise opens the purchase panel. The armed item is shared through
 * BattleDataSource, where 0 means none, and changes are announced with kLevelItemSelect.
 */
#include "game/battle/panels/battle_normal_level_item_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/panels/buy_level_item_controller.h"
#include "game/battle/state/battle_data_source.h"
#include "game/data/profile/player.h"

namespace {

constexpr int kFirstLevel = 8;
constexpr int kLevelsBetweenBans = 5;
constexpr float kSpinDegrees = 36000;
constexpr float kSpinSeconds = 100;

}  // namespace

BattleNormalLevelItemCtrl::BattleNormalLevelItemCtrl(const Ref<SceneObject>& root, int itemID)
    : itemBtn(root->ComponentAt<Button>("LevelItemBtn")),
      itemSelected(root->At("LevelItemBtn/selected")),
      itemNum(root->ComponentAt<Text>("LevelItemBtn/Num")),
      levelItemID(itemID) {
  itemBtn->onClick.Set(BindWeak(&BattleNormalLevelItemCtrl::OnClickLevelItem));
  itemBtn->object()->SetActive(IsOfferedIn(Global::currLevel()));
  itemSelected->SetActive(false);
  RefreshItemCount();
}

bool BattleNormalLevelItemCtrl::IsOfferedIn(int level) {
  // Levels 8, 9 and 11 offer the item; 7 and 10 do not.
  return level >= kFirstLevel && level % kLevelsBetweenBans != 0;
}

void BattleNormalLevelItemCtrl::RefreshItemCount() {
  // The count is a copy that clicks go by, so it has to be refreshed when the profile's count
  // changes.
  number = Profile().GetLevelItemCountByID(levelItemID);
  itemNum->SetNumber(number);
}

void BattleNormalLevelItemCtrl::SelectItem(bool show) {
  // The old spin is stopped first, or two would turn the same picture. A spin makes one turn a
  // second.
  ltd.Kill();
  itemSelected->SetActive(show);
  if (show) ltd = Tween::RotateZ(itemSelected, kSpinDegrees, kSpinSeconds);
}

void BattleNormalLevelItemCtrl::OnClickLevelItem() {
  BattleDataSource& battle = BattleDataSource::Instance();
  if (IsItem(battle.activeLevelItemID)) {
    // The panel only answers for the item that is armed, so it is told first.
    EventBus::Broadcast(kLevelItemSelect, false);
    battle.activeLevelItemID = 0;
  } else if (number > 0) {
    // The id is set before the broadcast, so listeners already find the new item armed.
    battle.activeLevelItemID = levelItemID;
    EventBus::Broadcast(kLevelItemSelect, true);
  } else {
    battle.wantBuyLevelItemID = levelItemID;
    Tarsk::UIBaseController::Instance()->OpenControllerr<BuyLevelItemController>(
        Tarsk::GlobalConstans::UITag::BuyLevelItem);
  }
}
