#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

// Fills one weapon's stock of bullets for dollars.
class BuyBulletsPanel : public Component {
 public:
  static void Describe(Type<BuyBulletsPanel>& type);

  void OnInit(Row<pellam::WeaponDefine> weapon);

  Action<> OnComplete;
  Action<> OnGiveup;
  // Where on the screen the bullets fly to.
  Vec3 endPos;

 private:
  void Start() override;
  void OnClickBuy();
  void OnClickClose();

  Ref<Button> btnClose;
  Ref<Button> btnBuy;
  Ref<Text> bulletCountText;
  Ref<Text> priceText;
  Ref<Text> ammoCapacity;
  Ref<Text> tipOfRestoreSpeed;

  Row<pellam::WeaponDefine> curWeapon;
  int price = 0;
  int addCount = 0;
};
