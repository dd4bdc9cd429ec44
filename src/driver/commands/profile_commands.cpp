// Commands and state keys for the player's progress.

#include <future>

#include "driver/commands.h"
#include "engine/system/prefs.h"
#include "game/app/global.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/save_format.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/rewards/draw/reward_random_info.h"

namespace driver {
namespace {

using Orv::Data::PlayerProxy;

// Gold on every level, or, with a number of stars, copper at least and gold from the first level
// on as far as the stars go.
Orv::Data::ShootPhase MedalOf(int won, int level, int stars) {
  using enum Orv::Data::ShootPhase;
  if (stars < 0) return Gold;
  const int extra = std::clamp(stars - level, 0, 2 * level);
  if (2 * won <= extra) return Gold;
  return 2 * won - 1 == extra ? Silver : Copper;
}

void GiveLevel(int level, int stars) {
  PlayerProxy& proxy = PlayerProxy::instance();
  proxy.SetMaxlevel(level);
  for (int won = 1; won <= level; ++won) proxy.RaiseMedal(won, MedalOf(won, level, stars));
  const auto saved = std::make_shared<std::promise<void>>();
  proxy.asyncSave([saved] { saved->set_value(); });
  saved->get_future().wait();

  Prefs::SetInt("CURR_MAX_LEVEL", level);
  if (level > 0) Profile().SetIsFirstLogin(false);
  Profile().SaveInfo();
}

// Fragments of one weapon, or of all of them up to what completes each.
void GiveFragments(const Arguments& arguments) {
  if (arguments.Text(1) != "all") {
    return Profile().SetFragmentCounts(arguments.Integer(1), arguments.Integer(2));
  }
  for (const pellam::WeaponDefine& weapon : Tables().Weapon)
    Profile().SetFragmentCounts(weapon.id, weapon.maxFragmentCount);
}

// Every upgrade of every owned weapon at that step, however far past the last it lies. After login.
void GiveUpgrades(int step) {
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    if (!Profile().IsWeaponOwn(weapon.id)) continue;
    for (const pellam::AttributeUpdateInfo& upgrade :
         Profile().GetWeaponSaveInfo(weapon.id).AttributeLevel)
      Profile().SetWeaponInfo(weapon.id, upgrade.AttributeID, step);
  }
}

void Give(const Arguments& arguments) {
  const std::string& what = arguments.Text(0);
  if (what == "fragments") return GiveFragments(arguments);
  if (what == "upgrades") return GiveUpgrades(arguments.Integer(1));
  const int amount = arguments.Integer(1);
  // A level below the first is what a damaged record may hold, which the start must bear.
  if (amount < 0 && what != "level") throw ScriptError("cannot give less than nothing");

  if (what == "level") {
    GiveLevel(amount, arguments.count() > 2 ? arguments.Integer(2) : -1);
  } else if (what == "dollars") {
    Profile().SetDollars(amount, "script");
  } else if (what == "diamonds") {
    Profile().SetDiamonds(amount);
  } else if (what == "weapon") {
    Profile().SetWeaponOwn(amount);
    Profile().SetWeaponInUse(amount);
  } else if (what == "stock") {
    // give stock ID: a weapon that the shop sells, as an unlock leaves it.
    Profile().SetWeaponInStock(amount);
  } else if (what == "rooms") {
    // give rooms N: the room-battle stages won so far.
    PlayerProxy::instance().SetMaxLevelPractice(amount);
    PlayerProxy::instance().asyncSave({});
  } else if (what == "gun-order") {
    // give gun-order N: the room battle's lobby offers its Nth machine gun, and every one before.
    Profile().SetCurUpgradeWeapon(amount);
  } else if (what == "keys") {
    Profile().SetKeys(amount);
  } else if (what == "task-points") {
    Profile().AddTaskPoint(amount);
  } else if (what == "talent-points") {
    Profile().SetTalentPoint(amount);
  } else if (what == "weapon-fragments") {
    Profile().SetFragmentCounts(amount, arguments.Integer(2));
  } else if (what == "draw") {
    RewardRandomInfo::SetRewardID(PlayerProxy::instance().maxlevel() + 1, amount);
  } else if (what == "stamina") {
    Profile().SetHp(amount);
    Prefs::SetInt(Global::physicalVaule, amount);
  } else {
    throw ScriptError("cannot give {0}", what);
  }
  // A returning player's coins were converted long ago; doing it now would wipe the dollars.
  Prefs::SetInt("MONETARY_SYSTEM_REAPLACE", 1);
}

// mate-fragments PIECE N: fragments of a mate's piece, won as a reward wins them, so that the mate
// screen flies them in. After login, when the tables are there.
void MateFragments(const Arguments& arguments) {
  const int piece = arguments.Integer(0);
  if (!Tables().GetMateEquipmentByID(piece)) throw ScriptError("there is no piece {0}", piece);
  Profile().AddEquipmentFragments(piece, arguments.Integer(1));
}

// dungeon-beaten N: after login, a dungeon period that began now at round N, on map N, whose final
// boss the player has beaten.
void DungeonBeaten(const Arguments& arguments) {
  const int round = arguments.Integer(0);
  const auto map = Tables().GetDungonMapByID(round);
  if (!map) throw ScriptError("there is no dungeon map {0}", round);
  const int finalBoss = static_cast<int>(map->mapContent.size());
  Profile().SetDungonRound(round);
  Profile().SetDungonMapID(round);
  Profile().SetDungonRefreshTime(pellam::Utils::timestamp());
  Profile().SetDungonStandInfoID(finalBoss);
  Profile().SetDungonPassedCells(finalBoss);
}

// Puts in use the least weapon and upgrade that a level recommends.
void ArmFor(const Arguments& arguments) {
  const pellam::LevelDefine& level = *Tables().GetLevelByID(arguments.Integer(0));
  if (level.AttributeValueData.empty()) return;
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon != 1 || weapon.weaponType != level.fittedWeapon) continue;
    const int property = weapon.properties.at(0);
    for (int step = 0; step <= Profile().GetAttributeInfo(property, 0).maxLevel; ++step) {
      const pellam::AttributeInfo power = Profile().GetAttributeInfo(property, step);
      if (power.value < level.AttributeValueData.front()) continue;
      Profile().SetWeaponOwn(weapon.id);
      Profile().SetWeaponInUse(weapon.id);
      Profile().GetWeaponSaveInfo(weapon.id);
      Profile().SetWeaponInfo(weapon.id, property, step);
      pellam::WeaponAttributeData::instance().SetWeaponAttributeValue(weapon.id, power.type,
                                                                      power.value);
      return;
    }
  }
  throw ScriptError("no weapon is as strong as level {0} recommends", level.ID);
}

Json ReadProfile() { return pellam::data::SaveToJson(Profile().info()); }

Json ReadMaxLevel() { return PlayerProxy::instance().maxlevel(); }

}  // namespace

REGISTER_SETUP_COMMAND("give", Give);
REGISTER_COMMAND("arm-for", ArmFor);
REGISTER_COMMAND("mate-fragments", MateFragments);
REGISTER_COMMAND("dungeon-beaten", DungeonBeaten);
REGISTER_STATE("profile", ReadProfile);
REGISTER_STATE("maxLevel", ReadMaxLevel);

}  // namespace driver
