/*
 * Fills one award cell and hands out its gold or weapon once the profile's task points reach
 * ExchangePoint. InitData has to come first, since the mask it sets is also what claimed() reads.
 * A claim is recorded at once and announced on the event bus half a second later.
 */
#include "game/modes/tasks/task_award_cell_ctrl.h"
#include "game/modes/tasks/task_panel.h"

#include "engine/messaging/event_bus.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/tasks/task_manager.h"
#include "game/rewards/pictures.h"

REGISTER_COMPONENT(TaskAwardCellCtrl);

namespace {

constexpr int kClaimed = 1;
constexpr float kPresentDelay = 0.5f;

}  // namespace

void TaskAwardCellCtrl::Describe(Type<TaskAwardCellCtrl>& type) {
  type.Field("mMask", &TaskAwardCellCtrl::mMask)
      .Field("mGoldIcon", &TaskAwardCellCtrl::mGoldIcon)
      .Field("mGoldNum", &TaskAwardCellCtrl::mGoldNum)
      .Field("mPointNum", &TaskAwardCellCtrl::mPointNum)
      .Field("mGunIcon", &TaskAwardCellCtrl::mGunIcon);
}

bool TaskAwardCellCtrl::isGold() const {
  return mAwardData.ExchangeType == static_cast<int>(TaskManager::TaskAwardExchangeType::Gold);
}

void TaskAwardCellCtrl::InitData(const pellam::TaskAwardDefine& data, int state) {
  mAwardData = data;
  mGoldIcon->SetActive(isGold());
  mGoldNum->object()->SetActive(isGold());
  // ExchangeParam2 is the number of coins; ExchangeParam1 is the weapon's id and matters only for
  // a weapon award.
  mGoldNum->SetText(Format("X{0}", data.ExchangeParam2));
  mGunIcon->object()->SetActive(!isGold());
  if (!isGold()) mGunIcon->SetSprite(WeaponPicture(data.ExchangeParam1));
  mPointNum->SetNumber(data.ExchangePoint);
  mMask->SetActive(state >= kClaimed);
}

void TaskAwardCellCtrl::RefreshAwardState() {
  if (claimed() || Profile().GetTaskSumPoint() < mAwardData.ExchangePoint) return;
  // The award is the player's from here on, whether or not the panel stays open to present it.
  if (isGold()) {
    UIManager::AddTempCoins(mAwardData.ExchangeParam2);
  } else {
    Profile().SetWeaponOwn(mAwardData.ExchangeParam1);
    Profile().SetWeaponInUse(mAwardData.ExchangeParam1);
  }
  Profile().UpdateTaskAwardState(mAwardData.ID, kClaimed);
  // From here on claimed() is true, so another RefreshAwardState returns early and does not pay
  // twice.
  mMask->SetActive(true);
  mIsGetAwarding = true;
  CallAfter(kPresentDelay, Bind([this] {
              mIsGetAwarding = false;
              EventBus::Broadcast(kOpenTaskAward, mAwardData, object()->position());
            }));
}

void TaskAwardCellCtrl::OnDestroy() {
  // Covers a cell that goes before its delayed broadcast. Gold was only added as temp coins, while
  // a weapon went straight into the profile and needs nothing more.
  if (mIsGetAwarding && isGold()) UIManager::HandleTempCurrency();
}
