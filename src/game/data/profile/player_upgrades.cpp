/*
 * Handles two kinds of weapon upgrade. The first keeps a save record per weapon, with a level for
 * each attribute; records are created on first request from the weapon table, and later calls look
 * them up by id. The second steps through the common machineguns in table order, storing the
 * current position, four property values and a state. Both take limits and ids from the game
 * tables and write the player's progress to _info.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"

namespace pellam {

namespace {

constexpr size_t kPracticeProperties = 4;
constexpr std::string_view kPracticeDataError = "InitWeaponProperData:data exist error";

// Null for a weapon that has no record.
data::WeaponSaveInfo* FindRecord(data::PlayerInfo& info, int weaponID) {
  auto* entry = FindEntry(*info.mutable_weaponupdateinfo(), weaponID);
  return entry ? entry->mutable_value() : nullptr;
}

// Returns a pointer into the record, so a level set through it changes the save. Null means the
// weapon has no such attribute yet.
data::AttributeUpdateInfo* FindAttribute(data::WeaponSaveInfo& record, int attributeID) {
  auto& attributes = *record.mutable_attributelevel();
  const auto found =
      std::ranges::find(attributes, attributeID, &data::AttributeUpdateInfo::attributeid);
  return found == attributes.end() ? nullptr : &*found;
}

// The level is not set, so it starts at the protobuf default of 0. Callers check for an existing
// attribute first, since this would add a duplicate.
void AddAttribute(data::WeaponSaveInfo& record, int attributeID) {
  data::AttributeUpdateInfo& attribute = *record.add_attributelevel();
  attribute.set_attributeid(attributeID);
  // Only the type is used here, and it does not depend on the level passed.
  attribute.set_attributetype(Player::GetAttributeInfo(attributeID, 0).type);
}

WeaponSaveInfo CopyOf(const data::WeaponSaveInfo& record) {
  WeaponSaveInfo copy{record.weaponid(), record.state(), {}, record.nextweaponid()};
  for (const auto& attribute : record.attributelevel()) {
    copy.AttributeLevel.push_back(
        {attribute.attributeid(), attribute.attributelevel(), attribute.attributetype()});
  }
  return copy;
}

}  // namespace

// Returns a copy of the record, creating and saving it on first use. A weapon missing from the
// tables gets a bare result with its id, and nothing is stored for it.
WeaponSaveInfo Player::GetWeaponSaveInfo(int weaponID) {
  if (const auto* stored = FindRecord(*_info, weaponID)) return CopyOf(*stored);
  const auto weapon = Tables().GetWeaponByid(weaponID);
  if (!weapon) return {.WeaponID = weaponID};

  auto& record = *EntryFor(_info->mutable_weaponupdateinfo(), weaponID).mutable_value();
  record.set_weaponid(weaponID);
  // -1 stands for no next weapon; CanUnlocked refuses anything below 1.
  record.set_nextweaponid(-1);
  for (const int attributeID : weapon->properties) AddAttribute(record, attributeID);
  SaveInfo();
  return CopyOf(record);
}

// Combines the table row with a given level without reading the player's save. An unknown
// attribute yields an empty result. The level is passed through as given and is not limited to
// maxLevel.
AttributeInfo Player::GetAttributeInfo(int attributeID, int level) {
  const auto property = Tables().GetWeaponPropertyByID(attributeID);
  if (!property) return {};
  return {.name = property->propertyName,
          .value = engine::math::ToInt(CacheDataClass::CalculationTalentValue(property, level)),
          .level = level,
          .maxLevel = property->maxLevel,
          .type = property->propertyType};
}

int Player::GetAttributeUpdateInfo(int weaponID, int attributeID) {
  // Called for its side effect: it creates the record if needed, so the lookup below fails only
  // for a weapon the tables do not have.
  GetWeaponSaveInfo(weaponID);
  auto* record = FindRecord(*_info, weaponID);
  if (!record) return 0;
  if (const auto* stored = FindAttribute(*record, attributeID)) return stored->attributelevel();
  // The attribute is missing from an existing record, so it is added at level 0 and the record
  // catches up with the request.
  AddAttribute(*record, attributeID);
  SaveInfo();
  return 0;
}

// Stays const by reading the stored record directly, so unlike GetWeaponSaveInfo it never creates
// one.
int Player::GetWeaponAttributeSumLevel(int weaponID) const {
  int sum = 0;
  for (const auto& attribute : ValueOf(_info->weaponupdateinfo(), weaponID).attributelevel()) {
    sum = data::Sum(sum, attribute.attributelevel());
  }
  return sum;
}

// This overload sets the weapon's state; the one with three arguments sets an attribute level.
// Neither creates a record, so GetWeaponSaveInfo must have run for the weapon before.
void Player::SetWeaponInfo(int weaponID, int state) {
  auto* record = FindRecord(*_info, weaponID);
  if (!record) return;
  record->set_state(state);
  SaveInfo();
}

void Player::SetWeaponInfo(int weaponID, int attributeID, int level) {
  auto* record = FindRecord(*_info, weaponID);
  if (!record) return;
  if (auto* attribute = FindAttribute(*record, attributeID)) attribute->set_attributelevel(level);
  SaveInfo();
}

// True when the weapon in use has a next weapon whose state is still 0 and all its attributes are
// at their maximum. A weapon without attributes passes the last test. It may create records, hence
// it is not const.
bool Player::CanUnlocked(WeaponTypeId type) {
  const WeaponSaveInfo record = GetWeaponSaveInfo(GetWeaponInUse(type));
  if (record.NextWeaponID < 1 || GetWeaponSaveInfo(record.NextWeaponID).State != 0) return false;
  return std::ranges::all_of(record.AttributeLevel, [](const AttributeUpdateInfo& upgrade) {
    const AttributeInfo attribute = GetAttributeInfo(upgrade.AttributeID, upgrade.AttributeLevel);
    // Levels above the maximum also count as complete, for instance 12 of 10.
    return attribute.level >= attribute.maxLevel;
  });
}

std::vector<Row<WeaponDefine>> Player::GetWeaponList() {
  std::vector<Row<WeaponDefine>> guns;
  for (const WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0 && weapon.weaponType == WeaponTypeId::kMachinegun)
      guns.push_back(weapon);
  }
  // Ascending by orderNum; the stable sort keeps table order for equal numbers, so positions do
  // not shift between calls.
  std::ranges::stable_sort(guns, {}, [](auto weapon) { return weapon->orderNum; });
  return guns;
}

// An order id is a position in the sorted list counted from 1, not the orderNum column. With three
// guns, 1 to 3 select guns[0] to guns[2], while 0 and 4 give -1.
int Player::GetWeaponByOrderId(int orderId) {
  const auto guns = GetWeaponList();
  return orderId >= 1 && orderId <= std::ssize(guns) ? guns[orderId - 1]->id : -1;
}

int Player::GetMaxOrderId() const { return _info->upgradeorderid(); }

int Player::UpgradeingWeapon() const { return GetWeaponByOrderId(_info->upgradeorderid()); }

bool Player::IsUpgradeWeapon(int weaponID) const { return weaponID == UpgradeingWeapon(); }

WeaponState Player::GetWeaponState() const {
  return static_cast<WeaponState>(_info->csweaponstate());
}

void Player::SetWeaponState(WeaponState state) {
  _info->set_csweaponstate(static_cast<data::WeaponState>(state));
  SaveInfo();
}

int Player::GetWeaponProperty(PropertyOrder order) const {
  switch (order) {
    case PropertyOrder::First:
      return _info->firstproperty();
    case PropertyOrder::Second:
      return _info->secondproperty();
    case PropertyOrder::Third:
      return _info->thirdproperty();
    case PropertyOrder::Fourth:
      return _info->fourthproperty();
  }
  // Reached only when a number outside the enum was cast to PropertyOrder.
  return -1;
}

// Copies the weapon's starting properties into the four stored fields. It does not save;
// SetCurUpgradeWeapon does so afterwards.
void Player::InitWeaponProperData(int orderId) {
  if (GetWeaponList().empty()) engine::Log::Error(kPracticeDataError);
  const auto weapon = Tables().GetWeaponByid(GetWeaponByOrderId(orderId));
  if (!weapon) return;

  std::vector<int> properties = weapon->properties;
  if (properties.size() != kPracticeProperties) engine::Log::Error(kPracticeDataError);
  // Guarantees four elements for the indexing below. Three properties get a 0 as the fourth, and a
  // fifth is dropped.
  properties.resize(kPracticeProperties);
  _info->set_firstproperty(properties[0]);
  _info->set_secondproperty(properties[1]);
  _info->set_thirdproperty(properties[2]);
  _info->set_fourthproperty(properties[3]);
}

void Player::SetCurUpgradeWeapon(int orderId) {
  // Selecting the current weapon again must not reset its properties and state.
  if (IsUpgradeWeapon(GetWeaponByOrderId(orderId))) return;
  InitWeaponProperData(orderId);
  _info->set_upgradeorderid(orderId);
  // Comes last because it calls SaveInfo, which then covers the properties and the order id as
  // well.
  SetWeaponState(WeaponState::Inactive);
}

}  // namespace pellam
