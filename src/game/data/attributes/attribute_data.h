#pragma once

#include <array>
#include <unordered_map>

#include "game/data/profile/profile_types.h"

namespace pellam {

// What a weapon attribute raises: the `propertyType` of its WeaponProperty row.
struct AttributeType {
  enum : int {
    kWindResistance = 1,
    kScopeFovMax,
    kShotgunRange,
    kStaminaInterval,
    kDollarScaling,
    kPower,
    kCriticalChance,
    kCriticalDamage,
    kReloadSpeed,
    kTalentPoints,
    kTalentPointScaling,
    kDollars,
    kPowerScaling,
    kStaminaBonus,
  };
};

// A source of bonuses. "WeiLi" is power, the damage of a hit; a scaling of 0.5 means 50 percent.
class AttributeDataBaseClass {
 public:
  static constexpr int attributeCount = 15;

  virtual ~AttributeDataBaseClass() = default;

  virtual float GetScaling_WindResistance() { return 0; }
  virtual float GetScaling_ScopeFOVMax() { return 0; }
  virtual float GetScaling_ShotgunRangeRatio() { return 0; }
  virtual float GetScaling_PhysicalIntervals() { return 0; }
  virtual float GetScaling_Dollars() { return 0; }
  virtual int GetWeiLi() { return 0; }
  virtual int GetWeiLi(WeaponTypeId weaponType) { return 0; }
  virtual int GetCrits() { return 0; }
  virtual float GetCriticalHit() { return 0; }
  virtual float GetReloadSpeed() { return 0; }
  virtual int GetTalentPoint() { return 0; }
  virtual float GetScaling_TalentPoint() { return 0; }
  virtual int GetDollars() { return 0; }
  virtual float GetScaling_WeiLi() { return 0; }
  virtual float GetScaling_WeiLi(WeaponTypeId weaponType) { return 0; }
  virtual int GetPhysicalStandardPlus() { return 0; }
};

// The attributes of the weapon in use, worked out from its upgrade levels and then remembered.
class WeaponAttributeData : public AttributeDataBaseClass {
 public:
  static WeaponAttributeData& instance();

  int CurrentUseWeaponID() const;
  // 0 for an attribute that the weapon lacks.
  int GetWeaponAttributeValue(int weaponID, int attributeType);
  // Call it after an upgrade: remembered values are never worked out again.
  void SetWeaponAttributeValue(int weaponID, int attributeType, int attributeValue);
  int GetScaling(int attributeID);

  float GetScaling_WindResistance() override { return Share(AttributeType::kWindResistance); }
  float GetScaling_ScopeFOVMax() override { return Share(AttributeType::kScopeFovMax); }
  float GetScaling_ShotgunRangeRatio() override { return Share(AttributeType::kShotgunRange); }
  float GetScaling_PhysicalIntervals() override { return Share(AttributeType::kStaminaInterval); }
  float GetScaling_Dollars() override { return Share(AttributeType::kDollarScaling); }
  int GetWeiLi() override { return GetScaling(AttributeType::kPower); }
  int GetWeiLi(WeaponTypeId weaponType) override;
  int GetCrits() override { return GetScaling(AttributeType::kCriticalChance); }
  float GetCriticalHit() override { return Share(AttributeType::kCriticalDamage); }
  float GetReloadSpeed() override { return Share(AttributeType::kReloadSpeed); }
  int GetTalentPoint() override { return GetScaling(AttributeType::kTalentPoints); }
  float GetScaling_TalentPoint() override { return Share(AttributeType::kTalentPointScaling); }
  int GetDollars() override { return GetScaling(AttributeType::kDollars); }
  float GetScaling_WeiLi() override { return Share(AttributeType::kPowerScaling); }
  float GetScaling_WeiLi(WeaponTypeId weaponType) override;
  int GetPhysicalStandardPlus() override { return GetScaling(AttributeType::kStaminaBonus); }

  // The type that the loaded level is played with.
  WeaponTypeId currentUseWeaponType = WeaponTypeId::kRifle;
  // A room battle hands every player the same gun, in use or not; -1 elsewhere.
  int battleWeaponID = -1;

 private:
  float Share(int attributeType);

  // 0 stands for "not worked out yet".
  std::unordered_map<int, std::array<int, attributeCount>> m_weaponAttributeDic;
};

// The bonus of the running battle.
class BattleAttributeData : public AttributeDataBaseClass {
 public:
  static BattleAttributeData& instance();

  float GetScaling_WeiLi() override { return weiliMute; }
  float GetScaling_WeiLi(WeaponTypeId) override { return weiliMute; }

  // Multiplies the power. An advertisement before a boss doubles it for one level.
  float weiliMute = 1;
};

}  // namespace pellam
