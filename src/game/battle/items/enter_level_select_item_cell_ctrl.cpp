/*
 * Runs one item cell in two modes. InitData opens it for choosing: a click toggles the selection
 * or, with none owned, broadcasts a request for an advertisement, and kAdSelectItem later selects
 * the item. InitDataInBattle sets mBtnAndMsgBlock, which shuts off clicks and that message, and
 * pops the cell in. CountDown then runs on Update and Tick, and reads its length from mItemData,
 * so an item must be loaded before.
 */
#include "game/battle/items/enter_level_select_item_cell_ctrl.h"
#include "game/battle/view/shoot_view.h"

#include "engine/anim/animation.h"
#include "engine/messaging/event_bus.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/profile/player.h"

using Constants::LevelItemType;

namespace {

constexpr float kShrinkSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(EnterLevelSelectItemCellCtrl);

void EnterLevelSelectItemCellCtrl::Describe(Type<EnterLevelSelectItemCellCtrl>& type) {
  type.Field("bgBtn", &EnterLevelSelectItemCellCtrl::bgBtn)
      .Field("selectBg", &EnterLevelSelectItemCellCtrl::selectBg)
      .Field("addIcon", &EnterLevelSelectItemCellCtrl::addIcon)
      .Field("itemCountBg", &EnterLevelSelectItemCellCtrl::itemCountBg)
      .Field("itemCount", &EnterLevelSelectItemCellCtrl::itemCount)
      .Field("itemIcon", &EnterLevelSelectItemCellCtrl::itemIcon)
      .Field("countDownBg", &EnterLevelSelectItemCellCtrl::countDownBg)
      .Field("countDownBorder", &EnterLevelSelectItemCellCtrl::countDownBorder)
      .Field("powerIcon", &EnterLevelSelectItemCellCtrl::powerIcon);
}

void EnterLevelSelectItemCellCtrl::OnCreate() {
  bgBtn->onClick.Add(Bind(&EnterLevelSelectItemCellCtrl::OnClickBgBtn));
  EventBus::AddPermanent<int>(kAdSelectItem, Bind(&EnterLevelSelectItemCellCtrl::ShowSelectItem));
  EventBus::AddPermanent<bool>(kAimCancelHideBuffIcon,
                               Bind(&EnterLevelSelectItemCellCtrl::AimCancelHideBuff));
}

void EnterLevelSelectItemCellCtrl::Load(int itemID, const Asset<SpriteAtlas>& atlas) {
  mItemData = LevelItemManager::GetLevelItemsByID(itemID);
  itemIcon->SetSprite(atlas && mItemData.ID > 0 ? atlas->Find(mItemData.itemIcon)
                                                : Asset<Sprite>());
  // Without an atlas, a known item or a matching picture, the icon is switched off.
  itemIcon->SetEnabled(static_cast<bool>(itemIcon->sprite()));
  // Comes after mItemData is set, and clears a selection left from the item shown before.
  Select(false);
}

void EnterLevelSelectItemCellCtrl::InitData(int itemID, const Asset<SpriteAtlas>& atlas) {
  mBtnAndMsgBlock = false;
  Load(itemID, atlas);
  ShowOwned();
}

void EnterLevelSelectItemCellCtrl::ShowOwned() {
  const int count = Profile().GetLevelItemCountByID(mItemData.ID);
  // With none owned, the cell shows the add icon in place of the count, and a click asks for an
  // advertisement.
  mRequireViewAd = count < 1;
  addIcon->SetActive(mRequireViewAd);
  itemCountBg->SetActive(!mRequireViewAd);
  itemCount->SetText(mRequireViewAd ? "" : ToString(count));
}

void EnterLevelSelectItemCellCtrl::InitDataInBattle(int itemID, const Asset<SpriteAtlas>& atlas,
                                                    Action<LevelItemsDefine> shown) {
  // Stopped before the scale is set, so that a clip still playing on the cell cannot disturb the
  // pop-in.
  KilnAnimUtility::SafeStop(GetComponent<Animation>());
  mBtnAndMsgBlock = true;
  Load(itemID, atlas);
  itemCount->SetText("");
  itemCountBg->SetActive(false);
  addIcon->SetActive(false);
  object()->SetLocalScale(0);
  Swell(object()).Call(Bind([this, shown] {
    // The button of a SlowDown item stays, as that cell still has its countdown to show.
    if (mItemData.itemType != LevelItemType::SlowDown)
      Tween::Scale(bgBtn->object(), 0, kShrinkSeconds);
    shown(mItemData);
  }));
}

void EnterLevelSelectItemCellCtrl::Select(bool selected) {
  selectBg->SetActive(selected);
  selectItemID = selected ? mItemData.ID : 0;
}

void EnterLevelSelectItemCellCtrl::OnClickBgBtn() {
  if (mItemData.ID == 0 || mBtnAndMsgBlock) return;
  // Comes before the toggle, so an item that is not owned cannot be selected by a click.
  if (mRequireViewAd) return EventBus::Broadcast(kViewAdForItem, mItemData.ID, itemIcon->sprite());
  if (selectItemID < 1) EventBus::Broadcast(kUseItemCloseGuide);
  // With item 7, selectItemID goes from 0 to 7 and, on the next click, back to 0. The guide is
  // closed on selecting alone.
  Select(selectItemID < 1);
}

void EnterLevelSelectItemCellCtrl::ShowSelectItem(int itemID) {
  // Every cell listens for this message, so the ID decides which one it is for.
  if (mBtnAndMsgBlock || itemID != mItemData.ID) return;
  Select(true);
  // Reads the count again, so that a newly granted item no longer asks for an advertisement.
  ShowOwned();
}

void EnterLevelSelectItemCellCtrl::HideDoubleScore() {
  Hide();
  // Set to 0 before the icon is activated, so that it does not flash at full size before it
  // swells.
  powerIcon->SetLocalScale(0);
  powerIcon->SetActive(true);
  Swell(powerIcon);
}

void EnterLevelSelectItemCellCtrl::AimCancelHideBuff(bool show) {
  if (mItemData.itemType == LevelItemType::TargetDoubleScore) powerIcon->SetActive(show);
}

void EnterLevelSelectItemCellCtrl::OnPause(bool isPause) {
  // Other items ignore a pause, and their isPaused stays false.
  if (mItemData.itemType == LevelItemType::SlowDown) isPaused = isPause;
}

void EnterLevelSelectItemCellCtrl::CountDown(Action<> cb) {
  callback = std::move(cb);
  mLastTime = mItemData.itemParam1;
  mLastUpdateTime = 0;
  IsUpdate = true;
  countDownBg->SetActive(true);
  // The first tick comes at once and the last one below zero, which together give the full time.
  // For itemParam1 = 10 the border starts at 9 / 10, reaches 0 after 9 seconds, and the countdown
  // ends after 10.
  Tick();
}

void EnterLevelSelectItemCellCtrl::Update() {
  if (!IsUpdate || isPaused) return;
  mLastUpdateTime += Time::delta();
  if (mLastUpdateTime < 1) return;
  mLastUpdateTime = 0;
  Tick();
}

void EnterLevelSelectItemCellCtrl::Tick() {
  countDownBorder->SetFill(math::InverseLerp(0, mItemData.itemParam1, --mLastTime));
  if (mLastTime >= 0) return;
  IsUpdate = false;
  EventBus::Broadcast(kCancelSlowDown, 1.0f);
  Tween::Scale(object(), 0, kShrinkSeconds).OnComplete(Bind([this] {
    object()->SetActive(false);
  }));
  // Cleared before it is called, so a callback that starts a new countdown does not lose the one
  // it sets. It does not wait for the cell to finish shrinking.
  std::exchange(callback, nullptr)();
}
