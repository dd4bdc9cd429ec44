/*
 * Drives the lobby's folding treasure bar. Start checks that the feature is unlocked, folds the
 * bar, fills the boxes from the first treasure left and then derives the common red sign from
 * their states, an order in which each step relies on the one before. Later clicks only fold or
 * unfold, without reading the data again. Clicks on boxes that cannot be opened come back as an
 * event and end in ShowGunTip.
 */
#include "game/rewards/treasure/treasure_controller.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/hub/game_view.h"
#include "game/rewards/pictures.h"
#include "game/rewards/treasure/treaseure_manager.h"
#include "game/rewards/treasure/treasure_box_ctrl.h"
#include "game/services/contrast_test.h"

namespace {

constexpr char kTipEvent[] = "SHOW_GUN_TIP";
constexpr int kBoxes = 3;
constexpr int kStar = static_cast<int>(Global::TreasureExchangeType::Star);
constexpr int kMate = static_cast<int>(Global::TreasureDropType::MateFragment);
constexpr float kBarWidth = 80;

}  // namespace

REGISTER_COMPONENT(TreasureController);

void TreasureController::Describe(Type<TreasureController>& type) {
  using Self = TreasureController;
  type.Field("starIcon", &Self::starIcon)
      .Field("crownIcon", &Self::crownIcon)
      .Field("allNumber", &Self::allNumber)
      .Field("openBtn", &Self::openBtn)
      .Field("gunTips", &Self::gunTips)
      .Field("arrowUp", &Self::arrowUp)
      .Field("arrowDown", &Self::arrowDown)
      .Field("BgTran", &Self::BgTran)
      .Field("boxArray", &Self::boxArray)
      .Field("gunLevels", &Self::gunLevels)
      .Field("gunIcon", &Self::gunIcon)
      .Field("fragmentNum", &Self::fragmentNum)
      .Field("redSign", &Self::redSign)
      .Field("gv", &Self::gv);
}

void TreasureController::OnCreate() {
  // The name and the argument types must match kShowGunTip, which the boxes broadcast.
  EventBus::AddPermanent<int, int, Vec3>(kTipEvent, Bind(&TreasureController::ShowGunTip));
}

void TreasureController::Start() {
  if (!pellam::ContrastTest::openTreasureBox() ||
      Orv::Data::PlayerProxy::instance().maxlevel() < unLockLevel) {
    return object()->SetActive(false);
  }
  // Fold moves the button through this reference, so it has to be set before the first Fold.
  mBtnRectTran = openBtn->object();
  openBtn->onClick.Add(Bind(&TreasureController::OnClickOpenBtn));
  // The tip keeps its own column and takes only its height from the clicked box.
  mTipX = gunTips->localPosition().x;
  Fold(true);
  RefreshBoxInfo();
  RefreshRedSign();
}

void TreasureController::Fold(bool folded) {
  BgTran->SetSizeDelta({kBarWidth, folded ? closeHeight : openHeight});
  mBtnRectTran->SetAnchoredPosition({0, folded ? closeBtnHeight : openBtnHeight});
  arrowDown->SetActive(folded);
  arrowUp->SetActive(!folded);
  // Folding removes the first two boxes but only the progress bar of the third, so the last box
  // stays in sight. Any other number of boxes is left alone.
  if (std::ssize(boxArray) == kBoxes) {
    boxArray[0]->Hide(folded);
    boxArray[1]->Hide(folded);
    boxArray[2]->HideBar(folded);
  }
  if (folded) gunTips->SetActive(false);
}

void TreasureController::RefreshBoxInfo() {
  TreaseureManager& manager = TreaseureManager::Instance();
  // Builds the list afresh, so a prize gained since the last time drops out and the next treasure
  // moves to the front.
  manager.Init();
  boxData = manager.GetFirstTreasure();
  if (!boxData) return object()->SetActive(false);
  // The boxes copy their numbers out of the row during the call and keep no pointer to it.
  for (const Ref<TreasureBoxCtrl>& box : boxArray) box->InitData(&*boxData, gv);
  starIcon->SetActive(boxData->exchangeType == kStar);
  crownIcon->SetActive(boxData->exchangeType != kStar);
  // The goal shown is the third box's price: 12 stars towards 30 read "12/30".
  allNumber->SetText(
      Format("{0}/{1}", manager.TotalFor(boxData->exchangeType), boxData->exchangeCount3));
}

void TreasureController::RefreshRedSign() {
  // One box ready to open is enough to light the sign.
  redSign->SetActive(std::ranges::any_of(boxArray, [](const Ref<TreasureBoxCtrl>& box) {
    return box->BoxObtainState() == TreasureBoxCtrl::ObtainState::CanObtain;
  }));
}

void TreasureController::OnClickOpenBtn() {
  if (mIsOpen) {
    Fold(true);
    RefreshRedSign();
  } else {
    Fold(false);
    // Unfolded, the boxes show their own signs, so the common one is not needed.
    redSign->SetActive(false);
  }
  PlaySound("UI_BUTTON");
  mIsOpen = !mIsOpen;
}

void TreasureController::ShowGunTip(int gunID, int fragmentCount, Vec3 pos) {
  gunTips->SetActive(true);
  gunTips->SetLocalPosition({mTipX, pos.y, 0});
  if (!boxData) return;
  fragmentNum->SetText(Format("+{0}", fragmentCount));
  // All marks go off first, so the grade of an earlier tip cannot linger; equipment returns below
  // with none lit.
  for (const Ref<SceneObject>& mark : gunLevels) mark->SetActive(false);
  if (boxData->treasureDropType == kMate) {
    FitPicture(gunIcon, MateEquipmentPicture(boxData->gunID));
    return;
  }
  FitPicture(gunIcon, WeaponPicture(gunID));
  const auto weapon = Tables().GetWeaponByid(gunID);
  // A grade without a mark in the list lights nothing, which also keeps the index in range.
  if (weapon && weapon->grade >= 0 && weapon->grade < std::ssize(gunLevels))
    gunLevels[weapon->grade]->SetActive(true);
}
