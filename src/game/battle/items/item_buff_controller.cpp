/*
 * Shows a buff's icon and level and, on a click, opens a tip that describes the item. The icon and
 * its tip are tied by the button: SetItemDesc locks it while the tip is open, and OnclickClose
 * frees it again. ItemTipsController::ShowItemTips creates the tip and fills it in one call.
 */
#include "game/battle/items/item_buff_controller.h"

#include "game/app/kit/kit_utils.h"
#include "game/battle/items/level_item_manager.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/lobby/ui_manager.h"

namespace {

constexpr Vec2 kHeldTipPosition{0, -100};

}  // namespace

REGISTER_COMPONENT(ItemBuffController);

void ItemBuffController::Describe(Type<ItemBuffController>& type) {
  type.Field("itemIcon", &ItemBuffController::itemIcon)
      .Field("level1", &ItemBuffController::level1)
      .Field("level2", &ItemBuffController::level2)
      .Field("itemBtn", &ItemBuffController::itemBtn)
      .Field("mTipsOffset_v", &ItemBuffController::mTipsOffset_v)
      .Field("mTipsOffset_h", &ItemBuffController::mTipsOffset_h);
}

void ItemBuffController::OnCreate() {
  // The button is optional; without one the icon still shows but opens no tip.
  if (itemBtn) itemBtn->onClick.Add(Bind(&ItemBuffController::OnClickBtn));
  level1->SetActive(false);
  level2->SetActive(false);
}

void ItemBuffController::InitData(int itemId, const std::string& icon, int level, bool showEffect) {
  // An empty icon name leaves everything as it was, mItemId included, so a fresh icon does not
  // react to clicks.
  if (icon.empty()) return;
  mItemId = itemId;
  if (const auto atlas = Resources::Load<SpriteAtlas>("UI/ItemIconAtlas")) {
    itemIcon->object()->SetActive(true);
    itemIcon->SetSprite(atlas->Find(icon));
    if (showEffect) Swell(itemIcon->object());
  }
  // Any other level leaves both marks unchanged, which on a fresh icon means hidden.
  if (level != 1 && level != 2) return;
  level1->SetActive(level == 1);
  level2->SetActive(level == 2);
}

void ItemBuffController::OnClickBtn() {
  // No item has been set yet.
  if (mItemId < 1) return;
  const Ref<SceneObject> row = object()->parent();
  const Vec3 offset = UIManager::isHorizontalVersion ? mTipsOffset_h : mTipsOffset_v;
  // The tip goes under the row's parent, so the row's height is added to the icon's position
  // within the row. An icon at (40, 0) with an offset of (0, 60) in a row at y = -200 puts the tip
  // at (40, -140).
  ItemTipsController::ShowItemTips(
      mItemId, row->parent(),
      object()->localPosition() + offset + Vec3(0, row->localPosition().y, 0), this);
}

REGISTER_COMPONENT(ItemTipsController);

void ItemTipsController::Describe(Type<ItemTipsController>& type) {
  type.Field("maskBtn", &ItemTipsController::maskBtn)
      .Field("message", &ItemTipsController::message);
}

void ItemTipsController::ShowItemTips(int itemID, const Ref<SceneObject>& parent, Vec3 localPos,
                                      const Ref<ItemBuffController>& itemBuff) {
  const Ref<SceneObject> tip =
      tarsk::Utils::CreateGameObjectWithName("UnPack/Dungeon/ItemTips", parent, localPos);
  // If no tip could be created, the button is not locked either.
  if (tip) tip->GetComponent<ItemTipsController>()->SetItemDesc(itemID, itemBuff);
}

void ItemTipsController::SetItemDesc(int itemID, const Ref<ItemBuffController>& itemBuff) {
  mItemBuff = itemBuff;
  // Locked so that more clicks cannot stack further tips on this one.
  if (itemBuff) itemBuff->itemBtn->SetInteractable(false);
  message->SetText(
      Global::GetLanguage(LevelItemManager::GetLevelItemsByID(itemID).itemDesc, message->text()));
}

void ItemTipsController::Start() { maskBtn->onClick.Add(Bind(&ItemTipsController::OnclickClose)); }

void ItemTipsController::OnclickClose() {
  // The icon may be gone before its tip is closed. If it is still there, its button has to be
  // freed now, since nothing else here does so.
  if (mItemBuff) mItemBuff->itemBtn->SetInteractable(true);
  Destroy(object());
}

REGISTER_COMPONENT(ItemBuffTips);

void ItemBuffTips::Describe(Type<ItemBuffTips>& type) { type.Field("tips", &ItemBuffTips::tips); }

void ItemBuffTips::OnCreate() {
  // Without tips there is nothing to place; otherwise they move once, on creation, to a fixed
  // position.
  if (tips) tips->SetAnchoredPosition(kHeldTipPosition);
}
