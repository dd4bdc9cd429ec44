#pragma once

#include <map>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/data_manager.h"

// What a cell of either backpack knows of its weapon, and how the profile holds that weapon.
class BackpackCellBase : public Component {
 public:
  static void Describe(Type<BackpackCellBase>& type);

  int weaponId = 0;
  Global::WeaponType weaponType = Global::WeaponType::Riflt;
  Row<pellam::WeaponDefine> weaponItem;
  Ref<Image> weaponLevel;
  Ref<Image> weaponIcon;
  Ref<Text> weaponName;

 protected:
  static void SetActiveFalse(const Ref<SceneObject>& object);
  pellam::WeaponState State() const;
  // A weapon that advertisements earn, whatever the profile says of it.
  bool IsAdWeapon() const;
};

// The part of either backpack that shows the selected weapon: its name, grade and figures, with
// the rifle's or the shotgun's captions, and the tabs, the tip and the way back around them.
class BackpackPanelBase : public Component {
 public:
  static void Describe(Type<BackpackPanelBase>& type);

 protected:
  // The weapon's name and the figures of its type.
  void ShowWeaponInfo(const pellam::WeaponDefine& row);
  // The captions of the rifle's figures, or of the shotgun's.
  void PropertiesShow(bool isRifle);

  // Keeps `cell` as the one in use for its type, and takes the mark off the one before.
  template <class Cell>
  static void MarkEquipped(std::map<Global::WeaponType, Ref<Cell>>& marked, const Ref<Cell>& cell,
                           void (Cell::*showMark)(bool)) {
    Ref<Cell>& before = marked[cell->weaponType];
    if (before && before != cell) (before.get()->*showMark)(false);
    before = cell;
  }

  Ref<Button> btn_Riflt;
  Ref<Button> btn_Shotgun;
  Ref<SceneObject> content;
  Ref<Text> text_Coins;
  Ref<Text> curWeaponName;
  Ref<Image> curWeaponGrade;
  Ref<Text> prepareSpeedRatioText;
  Ref<Text> bulletSpeedRatioText;
  Ref<Text> magnificationRatioText;
  Ref<Text> cartridgeCapacityTxt;
  Ref<Text> attackRangeTxt;
  Ref<SceneObject> riflePropertiesTxt;
  Ref<SceneObject> shotGunPropertiesTxt;
  Ref<Button> btn_Tip;
  Ref<SceneObject> tip;
  Ref<Button> btnBack;

  Global::WeaponType preType = Global::WeaponType::Bow;
  Ref<SceneObject> currDispaly;
};
