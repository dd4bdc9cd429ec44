#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Type;
}

namespace pellam {

// A weapon, with its price and its figures.
struct WeaponDefine {
  int id = 0;
  int originalId = 0;  // Shared by a weapon and its skins.
  std::string name;
  int price = 0;
  std::string srcName;                 // The model, under Prefabs.
  std::string skin;                    // Unused.
  float shootingPreparationRatio = 0;  // Unused.
  float bulletFlySpeed = 0;            // Unused.
  float eyeCamReadyFOV = 0;            // Unused.
  float eyeCamReadyPosZ = 0;           // Unused.
  float scopeFOV = 0;                  // Unused.
  int isCommon = 0;                    // Above 0 for the weapons of the catalogue.
  int grade = 0;                       // A Global::WeaponGrade.
  int unlockLevel = 0;
  float displayPrepareSpeed = 0;
  int displayBulletSpeed = 0;
  int displayScopeFOV = 0;
  int weaponType = 0;     // A Global::WeaponType.
  int currentcyType = 0;  // A Global::CurrencyType.
  int clipCapcity = 0;
  int orderNum = 0;
  int rewardFragmentCount = 0;
  int maxFragmentCount = 0;
  std::vector<int> properties;  // WeaponProperty ids.
  int attack = 0;
  float speed = 0;  // Fire rate factor.
  int clip = 0;
  float reload = 0;
  int bulletLimit = 0;      // The most bullets in stock.
  float restoreSpeed = 0;   // Free bullets a minute.
  int resolvingPower = 0;   // Unused.
  std::string sceneOffset;  // Unused.
};
void Describe(engine::Type<WeaponDefine>& type);

// An attachment that appears on a weapon as it is upgraded.
struct WeaponPartDefine {
  int id = 0;
  int weaponID = 0;
  int partType = 0;
  std::vector<float> muzzlePos;
  int equipLevel = 0;          // The upgrade level from which it shows.
  std::string gameObjectName;  // Unused.
};
void Describe(engine::Type<WeaponPartDefine>& type);

// An upgradable attribute of a weapon.
struct WeaponPropertyDefine {
  int ID = 0;
  std::string propertyName;  // A Language id.
  std::string propertyInfo;  // Unused.
  int propertyType = 0;      // An AttributeType.
  int baseValue = 0;
  int ratioType = 0;  // 0 adds increaseParam a level, 1 grows by that percentage.
  int increaseParam = 0;
  int cost = 0;           // Unused.
  int costRatioType = 0;  // Unused.
  int costRatio = 0;      // Unused.
  int costMoneyType = 0;  // Unused.
  int maxLevel = 0;
  int AwardWeaponID = 0;  // Won by reaching maxLevel.
  int attributeType = 0;  // Unused.
};
void Describe(engine::Type<WeaponPropertyDefine>& type);

// A boss reward.
struct ItemDefine {
  int ID = 0;
  int type = 0;
  int itemID = 0;
  int count = 0;
};
void Describe(engine::Type<ItemDefine>& type);

// A consumable that harms targets over time.
struct LevelItemDefine {
  int ID = 0;
  int itemName = 0;      // A Language id.
  int itemDesc = 0;      // Unused.
  std::string itemIcon;  // Unused.
  int itemType = 0;      // Unused.
  int itemParam1 = 0;    // Unused.
  float itemParam2 = 0;  // Unused.
  float during = 0;      // Seconds.
  int damageCount = 0;
  float damageInterval = 0;
  int damageValue = 0;
  int damagePercent = 0;
  std::string effectName;
  std::string effectAttach;
  std::string soundName;
};
void Describe(engine::Type<LevelItemDefine>& type);

// A companion, won by collecting its equipment.
struct GameMateDefine {
  int ID = 0;
  std::string name;  // The model, under Prefabs/GameMate.
  int orderNum = 0;  // Unused.
  int mateSkillType = 0;
  float skillResult = 0;  // The skill's strength.
  std::string iconName;
  std::vector<int> equipments;   // MateEquipment ids.
  std::string skillDescription;  // A Language id.
  std::string resourceName;      // The model in battle.
};
void Describe(engine::Type<GameMateDefine>& type);

// A piece of a companion's equipment, collected in fragments.
struct MateEquipmentDefine {
  int ID = 0;
  std::string equipMatName;  // Unused.
  int maxFragmentCount = 0;
  std::string iconName;
  std::string name;  // A Language id.
  int orderNum = 0;
  int rewardFragmentCount = 0;
  std::string originDescription;  // A Language id.
};
void Describe(engine::Type<MateEquipmentDefine>& type);

// A talent that the talent draw raises.
struct TalentDefine {
  int ID = 0;
  std::string talentName;  // Unused.
  std::string talentInfo;  // A Language id.
  int talentType = 0;
  int increaseParam = 0;  // Percent a level.
  int maxLevel = 0;
};
void Describe(engine::Type<TalentDefine>& type);

// The price and the odds of a band of talent draws.
struct TalentNumDefine {
  int ID = 0;
  int drawMinCount = 0;
  int drawMaxCount = 0;  // 0 leaves the band open.
  int costPoint = 0;
  std::vector<std::string> skillRates;  // "talent:weight" each.
};
void Describe(engine::Type<TalentNumDefine>& type);

}  // namespace pellam
