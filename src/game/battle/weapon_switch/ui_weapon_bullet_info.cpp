/*
 * Shows a weapon's stock against its limit as numbers, pips and a countdown, and draws a bow's
 * arrows as a row of marks. OnWeaponChange has to come before a tap on the add button, because the
 * redraw and the offer use the weapon it stores. From then on isCountDown makes Update redraw
 * until the stock is full, and a purchase redraws at once.
 */
#include "game/battle/weapon_switch/ui_weapon_bullet_info.h"

#include "game/app/app.h"
#include "game/battle/weapon_switch/bullet_reserve.h"
#include "game/battle/weapon_switch/buy_bullets_panel.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/profile/player.h"

namespace {

constexpr int kPips = 10;
constexpr float kWidthWithoutButton = 0.8f;

}  // namespace

REGISTER_COMPONENT(UIWeaponBulletInfo);

void UIWeaponBulletInfo::Describe(Type<UIWeaponBulletInfo>& type) {
  type.Field("btnAdd", &UIWeaponBulletInfo::btnAdd)
      .Field("curBullets", &UIWeaponBulletInfo::curBullets)
      .Field("countDownText", &UIWeaponBulletInfo::countDownText)
      .Field("mTransPoint", &UIWeaponBulletInfo::mTransPoint)
      .Field("transBg", &UIWeaponBulletInfo::transBg)
      .Field("endPos", &UIWeaponBulletInfo::endPos)
      .Field("text_Coins", &UIWeaponBulletInfo::text_Coins);
}

void UIWeaponBulletInfo::OnCreate() { btnAdd->onClick.Add(Bind(&UIWeaponBulletInfo::OnClickAdd)); }

void UIWeaponBulletInfo::OnWeaponChange(Row<pellam::WeaponDefine> weapon) {
  mWeapon = weapon;
  Redraw();
}

void UIWeaponBulletInfo::Update() {
  if (isCountDown) Redraw();
}

void UIWeaponBulletInfo::Redraw() {
  const int stock = BulletReserve::Restore(*mWeapon);
  const int limit = mWeapon->bulletLimit;
  isCountDown = stock < limit;
  curBullets->SetText(Format("{0}/{1}", stock, limit));
  countDownText->SetText(isCountDown ? BulletReserve::WaitText(*mWeapon) : "    Full");
  btnAdd->object()->SetActive(isCountDown);
  transBg->SetLocalScale({isCountDown ? 1 : kWidthWithoutButton, 1, 1});
  // Integer division rounds down: 7 of 30 bullets light 7 * 10 / 30 = 2 pips, and 2 of 30 light
  // none. A limit of 0 with no bullets counts as full, so it never reaches the division.
  const int lit = isCountDown ? stock * kPips / limit : kPips;
  for (int i = 0; i < mTransPoint->childCount(); ++i) mTransPoint->Child(i)->SetActive(i < lit);
}

void UIWeaponBulletInfo::OnClickAdd() {
  const auto offer = CreateObject<BuyBulletsPanel>("UnPack/BuyBulletsPanel");
  if (!offer) return;
  offer->OnInit(mWeapon);
  offer->endPos = Vec3(ScreenPointOf(endPos), 0);
  offer->OnComplete = BindWeak([this] {
    Redraw();
    if (text_Coins) text_Coins->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  });
}

REGISTER_COMPONENT(ArrowCountInfo);

void ArrowCountInfo::Describe(Type<ArrowCountInfo>& type) {
  type.Field("Arrows", &ArrowCountInfo::Arrows)
      .Field("UnUsed", &ArrowCountInfo::UnUsed)
      .Field("Used", &ArrowCountInfo::Used);
}

// Here the arrow cur still counts as unused: 3 of 5 leaves 5 - 3 + 1 = 3 marks unused, while
// showCurrentArrow(3) leaves 2.
void ArrowCountInfo::Init(int cur, int total) {
  mTotal = total;
  for (int i = 0; i < MaxArrowCount(); ++i) Arrows[i]->SetEnabled(i < total);
  ShowUnused(total - cur + 1);
}

void ArrowCountInfo::ShowUnused(int count) {
  // The unused marks stand first, so arrows are used up from the end of the row.
  for (int i = 0; i < MaxArrowCount(); ++i) Arrows[i]->SetSprite(i < count ? UnUsed : Used);
}
