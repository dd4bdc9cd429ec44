// Places the widgets, and hands out the things, that no flow of the game comes to.

#include "driver/commands.h"
#include "driver/find.h"
#include "game/app/app.h"
#include "game/battle/items/enter_level_select_item_cell_ctrl.h"
#include "game/battle/items/item_buff_controller.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapon_switch/ui_weapon_bullet_info.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/lobby/entry/enter_view_panel_for_use_item.h"
#include "game/lobby/map/challenge_view.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/widgets/ui_get_tips.h"

namespace driver {
namespace {

using EntryPanel = EnterViewPanelForUseItem;

constexpr int kArrows = 6;
constexpr int kLevelsInList = 8;

// Throws instead of returning null, so callers can use the result without a check.
template <class T>
Ref<T> Shown() {
  const Ref<T> found = Scenes::FindComponent<T>();
  if (!found) throw ScriptError("its screen is not open");
  return found;
}

// The parent is the third argument, after the widget's name and number, as in `widget cell 5
// PATH`. FindActive picks the newest active object if several match.
template <class T>
Ref<T> Place(const std::string& path, const Arguments& arguments) {
  const Ref<SceneObject> parent = FindActive(arguments.Text(2));
  if (!parent) throw ScriptError("there is no such object");
  return CreateObject<T>(path, parent);
}

Asset<SpriteAtlas> ItemIcons() { return Resources::Load<SpriteAtlas>(EntryPanel::itemAtlasName); }

void UseItem(int itemID) {
  const Ref<ShootView> view = Shown<ShootView>();
  // The list is switched on before the cell is created in it.
  view->useItemListTran->SetActive(true);
  const auto cell =
      CreateObject<EnterLevelSelectItemCellCtrl>("hud/item_cell", view->useItemListTran);
  // Using the cell goes through the view's own AutoUseItem, which is given the cell along with the
  // item.
  cell->InitDataInBattle(itemID, ItemIcons(), view->BindWeak([view, cell](LevelItemsDefine item) {
    view->AutoUseItem(item, cell);
  }));
}

void EmptyStock(int weaponID) {
  Profile().SetWeaponBulletCount(weaponID, 0);
  Profile().OnBulletsRestore(weaponID, pellam::Utils::timestamp());
}

void ShowListWithStage(int afterLevel) {
  std::vector<StageWrapperData> records;
  for (int level = 1; level <= kLevelsInList; ++level)
    records.push_back(LevelEntry::RecordOf(level));
  // The stage goes to the end of the records whatever its place in the list, which
  // stageInsertIndex carries instead. `widget stage 3` gives the records of levels 1 to 8 and a
  // ninth with index 3.
  records.push_back({.stageID = 1, .stageInsertIndex = afterLevel});
  CreateObject<ChallengeView>("lobby/level_list")->showChallenge(records, LevelEntry::worker);
}

void Widget(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  // Read before the name is looked at, so every kind of widget takes a number. The kinds that go
  // through Place need a parent after it as well.
  const int number = arguments.Integer(1);
  if (name == "item") {
    UseItem(number);
  } else if (name == "cell") {
    Place<EnterLevelSelectItemCellCtrl>("hud/item_cell", arguments)->InitData(number, ItemIcons());
  } else if (name == "buff") {
    Place<ItemBuffController>("hud/item_buff", arguments)
        ->InitData(number, LevelItemManager::GetLevelItemsByID(number).itemIcon, 2, true);
  } else if (name == "stock") {
    // Emptied before the widget is created, so the count is already zero when OnWeaponChange runs.
    EmptyStock(number);
    Place<UIWeaponBulletInfo>("hud/weapon_stock", arguments)
        ->OnWeaponChange(Tables().GetWeaponByid(number));
  } else if (name == "arrows") {
    Place<ArrowCountInfo>("hud/arrow_count", arguments)->Init(number, kArrows);
  } else if (name == "stage") {
    ShowListWithStage(number);
  } else if (name == "gained") {
    // The entry is stored under the item's number, so asking twice for the same item replaces it
    // and the count stays 1.
    UIManager::Gains().UIGetItems[number] = {
        .count = 1, .itemId = number, .type = UIGetTips::AddLevelItem};
  } else {
    throw ScriptError("there is no widget {0}", name);
  }
}

}  // namespace

REGISTER_COMMAND("widget", Widget);

}  // namespace driver
