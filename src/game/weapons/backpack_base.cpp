/*
 * Common ground for the backpack's weapon cells and panel: a cell looks up its weapon's state by
 * weaponId, and the panel writes a weapon's figures into its texts. ShowWeaponInfo fills the texts
 * of the row's type, while PropertiesShow picks the group of properties that is visible. Neither
 * calls the other, so the caller has to keep the two in step.
 */
#include "game/weapons/backpack_base.h"

#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"

using pellam::WeaponState;
using WeaponType = Global::WeaponType;

void BackpackCellBase::Describe(Type<BackpackCellBase>& type) {
  using Self = BackpackCellBase;
  type.Field("weaponIcon", &Self::weaponIcon)
      .Field("weaponLevel", &Self::weaponLevel)
      .Field("weaponName", &Self::weaponName);
}

void BackpackCellBase::SetActiveFalse(const Ref<SceneObject>& object) {
  if (object->activeSelf()) object->SetActive(false);
}

WeaponState BackpackCellBase::State() const {
  // A weapon with no entry in the profile counts as Inactive.
  return Profile().weapons().ValueOr(weaponId, WeaponState::Inactive);
}

bool BackpackCellBase::IsAdWeapon() const {
  return UIManager::RewardWeaponDic().contains(weaponId);
}

void BackpackPanelBase::Describe(Type<BackpackPanelBase>& type) {
  using Self = BackpackPanelBase;
  type.Field("btn_Riflt", &Self::btn_Riflt)
      .Field("btn_Shotgun", &Self::btn_Shotgun)
      .Field("content", &Self::content)
      .Field("text_Coins", &Self::text_Coins)
      .Field("curWeaponName", &Self::curWeaponName)
      .Field("curWeaponGrade", &Self::curWeaponGrade)
      .Field("prepareSpeedRatioText", &Self::prepareSpeedRatioText)
      .Field("bulletSpeedRatioText", &Self::bulletSpeedRatioText)
      .Field("magnificationRatioText", &Self::magnificationRatioText)
      .Field("cartridgeCapacityTxt", &Self::cartridgeCapacityTxt)
      .Field("attackRangeTxt", &Self::attackRangeTxt)
      .Field("riflePropertiesTxt", &Self::riflePropertiesTxt)
      .Field("shotGunPropertiesTxt", &Self::shotGunPropertiesTxt)
      .Field("btn_Tip", &Self::btn_Tip)
      .Field("tip", &Self::tip)
      .Field("btnBack", &Self::btnBack);
}

void BackpackPanelBase::ShowWeaponInfo(const pellam::WeaponDefine& row) {
  // One column serves both types, as magnification for a rifle and as attack range for a shotgun;
  // 20 reads "+20%".
  const std::string gain = Format("+{0}%", row.displayScopeFOV);
  switch (static_cast<WeaponType>(row.weaponType)) {
    case WeaponType::Riflt:
      prepareSpeedRatioText->SetText(Format("{0}s", row.displayPrepareSpeed));
      bulletSpeedRatioText->SetText(Format("{0}m/s", row.displayBulletSpeed));
      magnificationRatioText->SetText(gain);
      break;
    case WeaponType::Shotgun:
      // For a shotgun the bullet speed column is shown as the cartridge capacity, a bare number
      // without a unit.
      cartridgeCapacityTxt->SetNumber(row.displayBulletSpeed);
      attackRangeTxt->SetText(gain);
      break;
    // Other types change only the name below; the property texts keep their previous contents.
    default:
      break;
  }
  curWeaponName->SetText(row.name);
}

void BackpackPanelBase::PropertiesShow(bool isRifle) {
  riflePropertiesTxt->SetActive(isRifle);
  shotGunPropertiesTxt->SetActive(!isRifle);
}
