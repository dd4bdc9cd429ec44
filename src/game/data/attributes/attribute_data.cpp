/*
 * Looks up the attributes of weapons and keeps them in a table by weapon and attribute type. The
 * getters pick a weapon, either the battle weapon or the one in use for a type, and go through
 * GetWeaponAttributeValue, which fills the table from the profile's upgrade levels on first need.
 * SetWeaponAttributeValue writes to the same table, so it has to follow an upgrade.
 */
#include "game/data/attributes/attribute_data.h"

#include "game/app/singleton.h"
#include "game/data/profile/player.h"

namespace pellam {

namespace {

bool IsAttributeType(int type) {
  // Types index a fixed array, so only 0 to 14 may pass.
  return type >= 0 && type < AttributeDataBaseClass::attributeCount;
}

// A stored 25 becomes 0.25.
float FromPercent(int value) { return static_cast<float>(value) / 100.0f; }

}  // namespace

WeaponAttributeData& WeaponAttributeData::instance() {
  return Singleton<WeaponAttributeData>::Instance();
}

int WeaponAttributeData::CurrentUseWeaponID() const {
  if (battleWeaponID >= 0) return battleWeaponID;
  return Profile().GetWeaponInUse(currentUseWeaponType);
}

int WeaponAttributeData::GetWeaponAttributeValue(int weaponID, int attributeType) {
  if (!IsAttributeType(attributeType)) return 0;
  // A weapon not seen before gets an array of zeros here. The reference points into the table, so
  // assigning to it below also remembers the value.
  int& value = m_weaponAttributeDic[weaponID][attributeType];
  if (value != 0) return value;

  // The loop runs to the end, so the last matching upgrade counts. A result of 0 is looked up
  // again on the next call.
  for (const AttributeUpdateInfo& upgrade : Profile().GetWeaponSaveInfo(weaponID).AttributeLevel) {
    if (upgrade.AttributeType == attributeType) {
      value = Player::GetAttributeInfo(upgrade.AttributeID, upgrade.AttributeLevel).value;
    }
  }
  return value;
}

void WeaponAttributeData::SetWeaponAttributeValue(int weaponID, int attributeType,
                                                  int attributeValue) {
  if (weaponID < 0 || !IsAttributeType(attributeType)) return;
  // Writing 0 marks the value as not worked out, and the next read takes it from the profile
  // again.
  m_weaponAttributeDic[weaponID][attributeType] = attributeValue;
}

int WeaponAttributeData::GetScaling(int attributeID) {
  return GetWeaponAttributeValue(CurrentUseWeaponID(), attributeID);
}

int WeaponAttributeData::GetWeiLi(WeaponTypeId weaponType) {
  // Goes by the weapon in use for the type and so passes over battleWeaponID, unlike the version
  // without a parameter.
  return GetWeaponAttributeValue(Profile().GetWeaponInUse(weaponType), AttributeType::kPower);
}

float WeaponAttributeData::GetScaling_WeiLi(WeaponTypeId weaponType) {
  const int weaponID = Profile().GetWeaponInUse(weaponType);
  return FromPercent(GetWeaponAttributeValue(weaponID, AttributeType::kPowerScaling));
}

float WeaponAttributeData::Share(int attributeType) {
  return FromPercent(GetScaling(attributeType));
}

BattleAttributeData& BattleAttributeData::instance() {
  return Singleton<BattleAttributeData>::Instance();
}

}  // namespace pellam
