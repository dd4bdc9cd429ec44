/*
 * Shows up to three gift pack pages and closes them again. The panel picks a page by its reward
 * number, and the page hides itself before it runs the caller's callback; a page's close button
 * shuts the panel as well.
 */
#include "game/services/store/restore_panel.h"

#include <array>

#include "engine/anim/animation.h"
#include "engine/ui/button.h"
#include "game/services/store/ad_block_panel.h"

REGISTER_COMPONENT(RestorePanelForIOS);
REGISTER_COMPONENT(RestoreItem);

void RestorePanelForIOS::Describe(Type<RestorePanelForIOS>& type) {
  type.Field("restoreItem_1", &RestorePanelForIOS::restoreItem_1)
      .Field("restoreItem_2", &RestorePanelForIOS::restoreItem_2)
      .Field("restoreItem_3", &RestorePanelForIOS::restoreItem_3)
      .Field("mAni", &RestorePanelForIOS::mAni)
      .Field("point", &RestorePanelForIOS::point);
}

void RestorePanelForIOS::ShowCurGiftBag(const std::string& /*sku*/) {
  mAni->Play("RestorePanelAni");
}

// Squeezes point to zero width; no object is deactivated, so a page has to hide itself.
void RestorePanelForIOS::OnClose() { point->SetLocalScale(Vec3(0, 1, 1)); }

void RestorePanelForIOS::OnPurchaseSuccess(int rewardId, const Action<>& callBack) {
  OnClose();
  const std::array items = {restoreItem_1, restoreItem_2, restoreItem_3};
  // Reward numbers count from 1: reward 2 selects items[1], the second page. For a number such as
  // 0 or 4 the panel still closes, but the callback does not run.
  if (rewardId >= 1 && rewardId <= std::ssize(items))
    items[rewardId - 1]->OnPurchaseSuccess(callBack);
}

void RestoreItem::Describe(Type<RestoreItem>& type) {
  type.Field("rewardID", &RestoreItem::rewardID)
      .Field("btn_close", &RestoreItem::btn_close)
      .Field("tips", &RestoreItem::tips)
      .Field("restorePanel", &RestoreItem::restorePanel);
}

void RestoreItem::Start() {
  btn_close->onClick.Add(Bind(&RestoreItem::OnClickBack));
  AdBlockItem::FillCells(object(), rewardID);
}

void RestoreItem::NoTransRestore() { tips->Play("PurchaseSuccessAni"); }

void RestoreItem::OnClickBack() {
  restorePanel->OnClose();
  object()->SetActive(false);
}

void RestoreItem::OnPurchaseSuccess(const Action<>& callBack) {
  // The page is hidden first, so the callback already finds it closed.
  object()->SetActive(false);
  callBack();
}
