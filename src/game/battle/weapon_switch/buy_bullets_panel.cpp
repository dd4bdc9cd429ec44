/*
 * Sells a weapon's missing bullets in one purchase. OnInit has to supply the weapon first, as it
 * fixes the amount and price that OnClickBuy uses. Either button destroys the panel and reports
 * through its own callback.
 */
#include "game/battle/weapon_switch/buy_bullets_panel.h"

#include "game/app/app.h"
#include "game/battle/weapon_switch/bullet_reserve.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/rewards/widgets/ui_get_tips.h"

REGISTER_COMPONENT(BuyBulletsPanel);

void BuyBulletsPanel::Describe(Type<BuyBulletsPanel>& type) {
  type.Field("btnClose", &BuyBulletsPanel::btnClose)
      .Field("btnBuy", &BuyBulletsPanel::btnBuy)
      .Field("bulletCountText", &BuyBulletsPanel::bulletCountText)
      .Field("priceText", &BuyBulletsPanel::priceText)
      .Field("ammoCapacity", &BuyBulletsPanel::ammoCapacity)
      .Field("tipOfRestoreSpeed", &BuyBulletsPanel::tipOfRestoreSpeed);
}

void BuyBulletsPanel::Start() {
  btnBuy->onClick.Add(Bind(&BuyBulletsPanel::OnClickBuy));
  btnClose->onClick.Add(Bind(&BuyBulletsPanel::OnClickClose));
  PlaySound("UI_TURN_OUT");
}

void BuyBulletsPanel::OnInit(Row<pellam::WeaponDefine> weapon) {
  curWeapon = weapon;
  const int stock = Profile().GetWeaponBulletCount(weapon->id);
  // Kept for the tip after the purchase, when the stock no longer shows what was missing.
  addCount = weapon->bulletLimit - stock;
  price = BulletReserve::RefillPrice(*weapon, stock);
  ammoCapacity->SetText(Format("{0}/{1}", stock, weapon->bulletLimit));
  bulletCountText->SetText(Format("+{0}", addCount));
  priceText->SetNumber(price);
  tipOfRestoreSpeed->SetText(Format("{0} {1} {2}", " Get 1 free bullet every",
                                    math::CeilToInt(BulletReserve::SecondsPerBullet(*weapon)),
                                    "seconds"));
}

void BuyBulletsPanel::OnClickBuy() {
  // Too few dollars leave the panel open and unchanged.
  if (!curWeapon || Profile().dollars() < price) return;
  // Blocks a second tap from paying twice.
  btnBuy->SetInteractable(false);
  PlaySound("gun_S686_close");
  Profile().ChangeDollars(-price, "buy bullet");
  // The stock is set to the limit, not raised by addCount, so it cannot overshoot.
  Profile().SetWeaponBulletCount(curWeapon->id, curWeapon->bulletLimit);
  // The wait for the next free bullet starts afresh from the purchase.
  Profile().OnBulletsRestore(curWeapon->id, pellam::Utils::timestamp());
  Destroy(object());
  OnComplete();
  if (const auto tips = CreateObject<UIGetTips>("UnPack/UIGetTips")) {
    tips->maxCount = 1;
    tips->OnInIt({.count = addCount, .type = UIGetTips::AddBullet}, endPos);
  }
}

void BuyBulletsPanel::OnClickClose() {
  PlaySound("UI_BUTTON");
  Destroy(object());
  OnGiveup();
}
