/*
 * Draws one cell of the weapon panel and turns a tap into a weapon switch or an offer of bullets.
 * The list hands the cell an index, which picks a row from the shared owendWeaponList, and Update
 * then keeps the marks and the stock fresh. A tap reads the stock that the last redraw left in
 * remainingBullets. A finished offer comes back through OnComplete, the same path as a direct
 * switch, which records the choice first, starts the swap, and takes the record back if the swap
 * fails.
 */
#include "game/battle/weapon_switch/dynamic_weapon_item.h"

#include "game/app/app.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/weapon_switch/bullet_reserve.h"
#include "game/battle/weapon_switch/buy_bullets_panel.h"
#include "game/battle/weapon_switch/weapon_systerm_enter.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/rewards/pictures.h"

namespace {

// The dungeon keeps its weapon in hand per weapon type, apart from the ordinary one. OnComplete
// uses this both to make the choice and, with the earlier id, to undo it.
void TakeInHand(int weaponID) {
  if (DungonManager::IsDungon) {
    Profile().SetDungonUsedWeapon(WeaponSystermEnter::weapon_Type, weaponID);
  } else {
    Profile().SetWeaponInUse(weaponID);
  }
}

// A lent weapon is spent by taking it, and the player gets the earlier one back in the lobby.
void NoteTrial(int weaponID, int previous) {
  // A nonzero CurrUseWeapon means that an earlier weapon is already noted, so it is not
  // overwritten by a later switch.
  if (!RewardRandomInfo::IsTrailWeapon(weaponID) || UIManager::CurrUseWeapon() != 0) return;
  if (!DungonManager::IsDungon) UIManager::SetCurrUseWeapon(previous);
  RewardRandomInfo::Reset(Orv::Data::PlayerProxy::instance().param().choosenFieldID);
}

}  // namespace

REGISTER_COMPONENT(DynamicWeaponItem);

void DynamicWeaponItem::Describe(Type<DynamicWeaponItem>& type) {
  type.Field("btn", &DynamicWeaponItem::btn)
      .Field("weaponIcon", &DynamicWeaponItem::weaponIcon)
      .Field("weaponLevel", &DynamicWeaponItem::weaponLevel)
      .Field("selectedImg", &DynamicWeaponItem::selectedImg)
      .Field("mask", &DynamicWeaponItem::mask)
      .Field("title", &DynamicWeaponItem::title)
      .Field("bulletCounts", &DynamicWeaponItem::bulletCounts)
      .Field("countDownText", &DynamicWeaponItem::countDownText)
      .Field("endTrans", &DynamicWeaponItem::endTrans);
}

void DynamicWeaponItem::OnCreate() { btn->onClick.Add(Bind(&DynamicWeaponItem::OnBtnClick)); }

void DynamicWeaponItem::onUpdateItem(int index) {
  // The panel takes its count from this same list, so the index fits as long as the list does not
  // shrink; at() throws if it does.
  mWeapon = Tables().GetWeaponByid(WeaponSystermEnter::owendWeaponList.at(index));
  for (const auto& [image, picture] : {std::pair(weaponIcon, WeaponPicture(mWeapon->id)),
                                       std::pair(weaponLevel, GradePicture(mWeapon->grade))}) {
    image->SetSprite(picture);
    // A weapon without a picture hides the image, so a cell that is used again shows no empty or
    // stale one.
    image->SetEnabled(static_cast<bool>(picture));
  }
  if (title) title->SetText(mWeapon->name);
  // Redraws at once, so the cell does not show the previous weapon's marks and stock until the
  // next frame.
  Update();
}

bool DynamicWeaponItem::isInHand() const {
  return WeaponSystermEnter::WeaponInHand(WeaponSystermEnter::weapon_Type) == mWeapon->id;
}

void DynamicWeaponItem::Update() {
  // Update can run before the list has given the cell a weapon.
  if (!mWeapon) return;
  selectedImg->SetEnabled(isInHand());
  mask->SetEnabled(isInHand() && BattleStage::Current().isSwaping);
  if (bulletCounts) InitBulletsData();
}

void DynamicWeaponItem::InitBulletsData() {
  remainingBullets = DungonManager::IsDungon ? BulletReserve::DungeonStock(mWeapon->id)
                                             : BulletReserve::Restore(*mWeapon);
  // Exactly one of the two parents is shown. Outside the dungeon, a stock of 0 with a limit of 30
  // shows the countdown; in the dungeon, or with a limit of 0, the cell shows the number 0
  // instead.
  const bool waits = !DungonManager::IsDungon && remainingBullets == 0 && mWeapon->bulletLimit > 0;
  bulletCounts->SetNumber(remainingBullets);
  bulletCounts->object()->parent()->SetActive(!waits);
  countDownText->object()->parent()->SetActive(waits);
  if (waits) countDownText->SetText(BulletReserve::WaitText(*mWeapon));
}

void DynamicWeaponItem::OnBtnClick() {
  // An empty weapon gets the offer even if it is in hand already. Without bulletCounts the stock
  // is never read and stays 0, so the text must be tested too, or each tap on such a cell would
  // offer bullets.
  if (bulletCounts && remainingBullets == 0) {
    OfferBullets();
  } else if (!isInHand()) {
    OnComplete();
  }
}

void DynamicWeaponItem::OfferBullets() {
  const Vec3 counter(ScreenPointOf(endTrans), 0);
  if (DungonManager::IsDungon) {
    const auto offer = CreateObject<DungonBulletsPanel>("Prefabs/UI/DungonBulletsPanel");
    if (!offer) return;
    offer->OnInitGetByAD(0, mWeapon->id);
    offer->endPos = counter;
    offer->onComplete = BindWeak(&DynamicWeaponItem::OnComplete);
  } else if (const auto offer = CreateObject<BuyBulletsPanel>("UnPack/BuyBulletsPanel")) {
    offer->OnInit(mWeapon);
    offer->endPos = counter;
    offer->OnComplete = BindWeak(&DynamicWeaponItem::OnComplete);
  }
}

void DynamicWeaponItem::OnComplete() {
  // Must be read before TakeInHand overwrites it.
  const int previous = WeaponSystermEnter::WeaponInHand(WeaponSystermEnter::weapon_Type);
  const int weaponID = mWeapon->id;
  // Recorded before the swap ends, so isInHand marks this cell right away. Going from weapon 3 to
  // 5 records 5 now, and a failed swap records 3 again.
  TakeInHand(weaponID);
  PlaySound("SE_READY");
  // The battle's view runs the swap, which must finish even if this panel is closed meanwhile.
  ShootMediator::current()->baseView->StartTask(StaticObjectManager::SwapWeapon(
      weaponID, false, false,
      Detached([](auto weaponID, auto previous,
                  bool swapped) { swapped ? NoteTrial(weaponID, previous) : TakeInHand(previous); },
               weaponID, previous)));
}
