/*
 * Refills the dungeon guns' bullets through a small dialog with two sources. The opener must first
 * call one of the two init methods, which wire the buttons and set the type that the get button
 * later branches on. The free path finishes a map cell and tells the map over the event bus. The
 * advertisement path waits for its reward callback, records the refill and reports through
 * onComplete. Closing reports through onGiveUp on either path.
 */
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_controller.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/rewards/widgets/ui_get_tips.h"
#include "game/services/ads/rewarded_ad_request.h"

REGISTER_COMPONENT(DungonBulletsPanel);

namespace {

constexpr int kTitleText = 30002;
constexpr int kSupplyText = 30003;
constexpr int kAdText = 30007;

}  // namespace

void DungonBulletsPanel::Describe(Type<DungonBulletsPanel>& type) {
  using Self = DungonBulletsPanel;
  type.Field("btnClose", &Self::btnClose)
      .Field("btnGet", &Self::btnGet)
      .Field("titleText", &Self::titleText)
      .Field("mBtnImg", &Self::mBtnImg)
      .Field("BtnLoading", &Self::BtnLoading)
      .Field("icon_ad", &Self::icon_ad)
      .Field("adButton", &Self::adButton)
      .Field("textTitle", &Self::textTitle)
      .Method("OnClickBtn", &Self::OnClickBtn)
      .Method("OnClickClose", &Self::OnClickClose);
}

// Handlers are added on each run, so a panel takes one init call; a second would make a click act
// twice.
void DungonBulletsPanel::BindButtons() {
  btnClose->onClick.Add(Bind(&DungonBulletsPanel::OnClickClose));
  btnGet->onClick.Add(Bind(&DungonBulletsPanel::OnClickBtn));
  addCount = DungonManager::DungonBulletPerGun;
  BtnLoading->SetActive(false);
  titleText->SetText(Global::GetLanguage(kTitleText));
}

void DungonBulletsPanel::OnInitBySupply(int cellIndex, int rowNum) {
  BindButtons();
  type = BulletPanleType::RewardSupply;
  mCellIndex = cellIndex;
  mCellRowNum = rowNum;
  textTitle->SetText(Global::GetLanguage(kSupplyText));
}

void DungonBulletsPanel::OnInitGetByAD(int count, int weaponID) {
  BindButtons();
  type = BulletPanleType::BattleGetByAD;
  mCellIndex = count;
  curUseWeapon = weaponID;
  textTitle->SetText(Global::GetLanguage(kAdText));
  mBtnImg->SetSprite(icon_ad);
  if (adButton) btnGet->GetComponent<Image>()->SetSprite(adButton);
}

void DungonBulletsPanel::OnClickBtn() {
  PlaySound("UI_BUTTON");
  if (type == BulletPanleType::RewardSupply) return TakeSupply();
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::DungeonBullet,
                                      .spinner = BtnLoading,
                                      .label = mBtnImg->object(),
                                      .buttons = {btnGet, btnClose},
                                      .skipsNextInterstitial = true,
                                      .onReward = Bind(&DungonBulletsPanel::OnAdPalyComplete)});
}

void DungonBulletsPanel::TakeSupply() {
  // Keeps a second tap from finishing the same cell again.
  btnGet->SetInteractable(false);
  // Read before the broadcast below, whose handler moves the stand; the event needs the cell being
  // left as its second argument.
  const int previous = Profile().GetDungonStandInfoID();
  DungonManager::FinishBulletCell(mCellIndex);
  EventBus::Broadcast(kRefreshDungonCell, mCellIndex, previous);
  EventBus::Broadcast(kRefreshDungonOwnBullets);
  Destroy(object());
}

void DungonBulletsPanel::OnAdPalyComplete() {
  Profile().SetDungonBullet(curUseWeapon, 0);
  Profile().SetDungonAdCount(pellam::data::Sum(Profile().DungonAdCount(), 1));
  // endPos and onComplete are still read after this call, which relies on Destroy not freeing the
  // panel at once. An endPos left at its default gives nowhere to fly to, so completion is
  // reported directly, as it is when the tips cannot be created.
  Destroy(object());
  if (endPos == Vec3()) return onComplete();
  const auto tips = CreateObject<UIGetTips>("UnPack/UIGetTips");
  if (!tips) return onComplete();
  tips->maxCount = 1;
  tips->OnComplete = onComplete;
  tips->OnInIt({.count = addCount, .type = UIGetTips::AddBullet}, endPos);
}

void DungonBulletsPanel::OnClickClose() {
  PlaySound("UI_BUTTON");
  RewardedAdRequest::Cancel(object());
  Destroy(object());
  onGiveUp();
}
