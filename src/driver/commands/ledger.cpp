// The state key "ledger": everything of value that the player holds, counting the currency that
// waits to be banked, and its trace, with which the kill test compares the state after a fault.

#include <map>

#include "driver/commands.h"
#include "driver/run.h"
#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "game/app/singleton.h"
#include "game/data/local/data_core.h"
#include "game/data/profile/player.h"
#include "game/data/save/PlayerInfo.pb.h"
#include "game/data/save/entries.h"

namespace driver {
namespace {

// Only once the game has loaded the profile, so that tracing loads nothing early.
bool Loaded() {
  return Singleton<pellam::Player>::HasInstance() && Singleton<Orv::Data::DataCore>::HasInstance();
}

// Keys in order, so that two equal holdings read alike whatever order they were met in.
Json Sorted(const auto& entries, auto value) {
  std::map<std::string, Json> sorted;
  for (const auto& entry : entries) {
    Json held = value(entry.value());
    if (!held.isNull()) sorted.emplace(ToString(entry.key()), std::move(held));
  }
  Json object = Json::Object();
  for (auto& [key, held] : sorted) object.Set(key, std::move(held));
  return object;
}

Json Count(int count) { return count != 0 ? Json(count) : Json(); }

// A weapon's upgrades, leaving out the rows that the profile makes before any is bought.
Json Upgrades(const pellam::data::WeaponSaveInfo& info) {
  Json levels = Json(Json::Array());
  bool any = false;
  for (const auto& attribute : info.attributelevel()) {
    levels.Append(attribute.attributelevel());
    any = any || attribute.attributelevel() != 0;
  }
  return any ? levels : Json();
}

Json ReadLedger() {
  if (!Loaded()) return {};
  using pellam::data::Sum;
  const pellam::data::PlayerInfo& info = Profile().info();
  // The levels as saved: a won level counts from the frame that saves it with its coins.
  const LocalUser saved = Orv::Data::PlayerProxy::instance().saved().user;
  Json ledger = Json::Object();
  ledger.Set("level", saved.level);
  // Banking moves the pending currency of prefs.json into the profile.
  ledger.Set("dollars", Sum(info.dollars(), Prefs::GetInt("TEMP_COINS")));
  ledger.Set("diamonds", Sum(info.diamonds(), Prefs::GetInt("TEMP_DIAMONDS")));
  ledger.Set("keys", info.keys());
  ledger.Set("talentPoints", info.talentpoint());
  ledger.Set("weapons", Sorted(info.weapons(), [](int state) {
               return state != pellam::data::Inactive ? Json(state) : Json();
             }));
  ledger.Set("upgrades", Sorted(info.weaponupdateinfo(), Upgrades));
  ledger.Set("weaponFragments", Sorted(info.weaponfragments(), Count));
  ledger.Set("mateFragments", Sorted(info.fragmentcollected(), Count));
  ledger.Set("levelItems", Sorted(info.mylevelitems(), Count));
  ledger.Set("levelRewards", Sorted(info.levelrewards(), Count));
  // What the modes hand out or charge for, beside the currencies above.
  ledger.Set("talents", Sorted(info.talentskills(), Count));
  ledger.Set("talentDraws", info.drawtalentcount());
  ledger.Set("treasures", Sorted(info.treasurestates(), Count));
  ledger.Set("mates",
             Sorted(info.matestates(), [](auto state) { return Count(static_cast<int>(state)); }));
  ledger.Set("mateFragmentsWaiting", Sorted(info.tempfragments(), Count));
  ledger.Set("dungeonStand", info.dungonstandinfoid());
  ledger.Set("dungeonCleared", info.dungonpassedcells_size());
  // The guns taken into the dungeon, with the bullets each has spent.
  ledger.Set("dungeonGuns", Sorted(info.dungonbullets(), [](int spent) { return Json(spent); }));
  ledger.Set("rankingRound", info.rankactround());
  ledger.Set("rankingLevel", info.rankinglv());
  ledger.Set("roomsStage", saved.levelPractice);
  // The room battle's gun on offer, and whether it is bought.
  Json roomsGun = Json(Json::Array());
  roomsGun.Append(info.upgradeorderid()).Append(static_cast<int>(info.csweaponstate()));
  ledger.Set("roomsGun", std::move(roomsGun));
  ledger.Set("roomsDailyGold", info.todaycount());
  ledger.Set("lotteryVideo", Json(static_cast<int64_t>(info.lottery10time())));
  return ledger;
}

void TraceLedger() {
  // Frames are counted by their ends, as the save queue counts them.
  static int64_t frames = 0;
  ++frames;
  static std::string last;
  if (!Run::exists() || Run::current().options().ledgerTrace.empty() || !Loaded()) return;
  // Between a battle's end and the saving of its win the won level is not counted yet while its
  // coins may be, so those frames are left out: the disk must never show such a state.
  if (Orv::Data::PlayerProxy::instance().winUnsaved()) return;
  std::string line = ReadLedger().Dump();
  if (line == last) return;
  std::ignore =
      Files::Append(Run::current().options().ledgerTrace, Format("{0} {1}\n", frames, line));
  last = std::move(line);
}

}  // namespace

REGISTER_STATE("ledger", ReadLedger);
// Before the frame's saves start, so that the trace never lags behind the disk.
REGISTER_FRAME_STEP(Phase::End, 999, TraceLedger);

}  // namespace driver
