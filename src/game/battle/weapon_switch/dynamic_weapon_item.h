#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

// A cell of the weapon panel. A tap switches to its weapon, or offers bullets for an empty one. A
// cell without the two bullet texts takes no notice of bullets.
class DynamicWeaponItem : public Component, public ListCell {
 public:
  static void Describe(Type<DynamicWeaponItem>& type);

  void onUpdateItem(int index) override;

 private:
  void OnCreate() override;
  void Update() override;

  bool isInHand() const;
  void InitBulletsData();
  void OnBtnClick();
  void OfferBullets();
  void OnComplete();

  Ref<Button> btn;
  Ref<Image> weaponIcon;
  Ref<Image> weaponLevel;
  Ref<Image> selectedImg;
  Ref<Image> mask;
  Ref<Text> title;
  // Each of these two is shown and hidden with its parent.
  Ref<Text> bulletCounts;
  Ref<Text> countDownText;
  Ref<SceneObject> endTrans;

  Row<pellam::WeaponDefine> mWeapon;
  int remainingBullets = 0;
};
