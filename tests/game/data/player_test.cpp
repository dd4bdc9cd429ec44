/*
 * Tests the player profile: weapons, balances, daily allowances, saved times, mates and the
 * dungeon's bullets. The fixture binds the shared profile and tables, sets a virtual clock to noon
 * and puts in a few rows; a test adds whatever further rows it needs. Many tests change the
 * profile through its setters, then load player.bin into a second Player and compare the two as
 * JSON, so a setter that forgets to save fails here. Time moves by shifting the virtual clock,
 * which lets day limits be tested to the second.
 */
#include "game/data/profile/player.h"

#include <gmock/gmock.h>

#include "engine/system/digest_seal.h"
#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "engine/system/save_queue.h"
#include "engine/system/wall_clock.h"
#include "game/app/global.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/version_upgrade_adapter.h"
#include "game/data/save/entries.h"
#include "game/data/save/save_format.h"
#include "game/data/util/utils.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using namespace pellam;
using testing::ElementsAre;
using testing::Pair;

constexpr int kDay = 86400;
// Day 20000 after the epoch at 12:00, or 1,728,043,200 seconds, which still fits an int. Half a
// day is left before midnight, and the allowance test counts on that.
constexpr int kNoon = 20000 * kDay + kDay / 2;

class PlayerTest : public EngineTest {
 protected:
  PlayerTest() {
    WallClock::SetVirtual(kNoon);
    Orv::Data::PlayerProxy::instance();
    // Takes the error naming usr.bin that the start-up above raises, before a test looks at its
    // own errors.
    ExpectError("usr.bin");
    // Weapon 1 links to properties 60 and 80, whose rows follow below; the upgrade test works out
    // its figures from them. Its limit of 12 bullets is the cap in the count and dungeon tests.
    tables.Weapon.Put({.id = 1, .isCommon = 1, .properties = {60, 80}, .bulletLimit = 12});
    tables.Weapon.Put({.id = 8, .isCommon = 1, .orderNum = 3});
    tables.Weapon.Put({.id = 14, .isCommon = 1, .orderNum = 5});
    // Has a row but no isCommon, so the catalogue passes it over. It also keeps weapon type 0,
    // which makes it wrong for slot 2.
    tables.Weapon.Put({.id = 31});
    tables.Weapon.Put({.id = 23, .weaponType = 2});
    tables.WeaponProperty.Put({.ID = 60, .propertyType = 6, .baseValue = 35, .increaseParam = 5});
    tables.WeaponProperty.Put(
        {.ID = 80, .propertyType = 8, .baseValue = 100, .ratioType = 1, .increaseParam = 10});
  }

  // Checks that everything a test has changed was also saved.
  void ExpectSaved() {
    // No flush comes first, so loading a Player must already see what the live profile last saved.
    EXPECT_EQ(SaveToJson(Player(dataFolder() / "player.bin").info()).Dump(),
              SaveToJson(player.info()).Dump());
  }

  // These two references bind before the constructor's body runs, so Profile() is called while the
  // clock is not yet set and the rows above are not yet in.
  TableData& tables = TestTables();
  Player& player = Profile();
};

TEST_F(PlayerTest, TheCatalogueIsAddedLockedAndTheNextBestWeaponTakesOver) {
  player.UpdateWeapon();
  // A fresh profile owns 1 and 23; UpdateWeapon appends the common rows 8 and 14 after them as
  // locked, and leaves out 31.
  EXPECT_THAT(player.weapons().keys(), ElementsAre(1, 23, 8, 14));
  EXPECT_TRUE(player.IsWeaponOwn(1));
  EXPECT_FALSE(player.IsOwnAllWeapon());

  player.SetWeaponOwn(8);
  player.SetWeaponOwn(14);
  // Asks for a substitute for weapon 1 in slot 0. The owned weapon with the highest orderNum wins,
  // leaving out the one being replaced: 14 has 5 and 8 has 3. Replacing 14 then leaves 8 ahead of
  // weapon 1, whose orderNum is 0.
  player.ReplaceWeaponInUse(0, 1);
  EXPECT_EQ(player.GetWeaponInUse(0), 14);
  player.ReplaceWeaponInUse(0, 14);
  EXPECT_EQ(player.GetWeaponInUse(0), 8);
  ExpectSaved();
}

TEST_F(PlayerTest, TheUpgradeSwapsARetiredWeaponAndRetiresTheOthers) {
  VersionUpgradeAdapter::CheckWeapons();
  // The four retired ids are entered as inactive even though the tables hold no rows for them at
  // this point.
  EXPECT_THAT(player.weapons().keys(), ElementsAre(1, 23, 3, 5, 9, 19));
  for (const int retired : {3, 5, 9, 19}) EXPECT_TRUE(player.IsWeaponInactive(retired));
  EXPECT_TRUE(player.IsWeaponOwn(1));

  // Weapon 5 needs a row before it can be owned and put in use, since ids without one are ignored.
  // The second check then finds a retired weapon in use, hands out 31 in its place and makes 5
  // inactive again.
  tables.Weapon.Put({.id = 5});
  player.SetWeaponOwn(5);
  player.SetWeaponInUse(5);
  VersionUpgradeAdapter::CheckWeapons();
  EXPECT_EQ(player.GetWeaponInUse(0), 31);
  EXPECT_TRUE(player.IsWeaponOwn(31));
  EXPECT_TRUE(player.IsWeaponInactive(5));
}

// Losing prefs.json must never convert again.
TEST_F(PlayerTest, TheOldCoinsAreConvertedOnceInAProfilesLife) {
  player.SetCoins(5);
  Global::ReplacementOfmonetarySystem();
  // Five coins on a fresh balance of 0 make 1500, so 300 for a coin.
  EXPECT_EQ(player.dollars(), 1500);
  EXPECT_EQ(player.coins(), 0);
  player.SetDollars(5000, "test");
  // With the prefs gone, just the profile itself can tell that the conversion has been done. Fresh
  // coins therefore leave the 5000 dollars alone.
  Prefs::RemoveAll();
  player.SetCoins(5);
  Global::ReplacementOfmonetarySystem();
  EXPECT_EQ(player.dollars(), 5000);
  ExpectSaved();
}

// A save that names a weapon the game lacks, or one of another type, as in use would start no
// level: the type's default takes its place.
TEST_F(PlayerTest, AWeaponInUseThatTheGameLacksGivesWayToTheDefault) {
  const std::filesystem::path file = dataFolder() / "player.bin";
  data::PlayerInfo info = player.info();
  // Slot 0 gets an id with no row. Slot 2 gets 31, which has a row but is of type 0, while the
  // slot needs type 2. Both go into a copy, so the live profile stays valid.
  data::SetValue(info.mutable_weaponsinuse(), 0, 777);
  data::SetValue(info.mutable_weaponsinuse(), 2, 31);
  // Empties the queue first, or a save still waiting could overwrite the file written by hand
  // below.
  ASSERT_TRUE(SaveQueue::Flush());
  // The file is sealed with the same 89 that the save file tests open it with; without a valid
  // digest the test would meet damage handling instead.
  ASSERT_TRUE(Files::Write(file, engine::seal::SealMessage(info.SerializeAsString(), 89)));
  Player loaded(file);
  loaded.UpdateWeapon();
  EXPECT_EQ(loaded.GetWeaponInUse(0), 1);
  EXPECT_EQ(loaded.GetWeaponInUse(2), 23);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("player.bin holds weapon 777 in use"),
                                        testing::StartsWith("player.bin holds weapon 31 in use")));
  // The repair must reach the disk too, or the same errors would return at the next start.
  ASSERT_TRUE(SaveQueue::Flush());
  EXPECT_EQ(Player(file).GetWeaponInUse(0), 1);
}

TEST_F(PlayerTest, IdsWithoutARowChangeNothing) {
  const Json before = SaveToJson(player.info());
  // Neither id has a weapon, property or equipment row. The setters must not create map entries
  // for them, and the getters must answer 0 without adding any, which the comparison with the
  // earlier JSON proves at the end.
  for (const int id : {-1, 777}) {
    player.SetWeaponInUse(id);
    player.SetWeaponBulletCount(id, 3);
    player.SetWeaponInfo(id, 60, 2);
    player.AddEquipmentFragments(id, 1);
    EXPECT_EQ(player.GetWeaponBulletCount(id), 0);
    EXPECT_EQ(player.GetAttributeUpdateInfo(id, 60), 0);
    EXPECT_FALSE(player.CanUnlocked(id));
    EXPECT_EQ(WeaponAttributeData::instance().GetWeaponAttributeValue(id, 6), 0);
    EXPECT_EQ(WeaponAttributeData::instance().GetWeaponAttributeValue(1, id), 0);
  }
  // With no row for such a type there is no default to give, so the answer is -1 and nothing is
  // put in use.
  EXPECT_EQ(player.SetDefaultWeaponDirectly(20000), -1);
  ExpectError("in use: Bow, so give you a default weapon: -1");
  EXPECT_EQ(SaveToJson(player.info()), before);
}

TEST_F(PlayerTest, CountsKeepToTheirLimits) {
  // Never set, the count reads as the table's limit of 12. Writes are then clamped to 0..12: -4
  // becomes 0 and 99 becomes 12.
  EXPECT_EQ(player.GetWeaponBulletCount(1), 12);
  player.SetWeaponBulletCount(1, -4);
  EXPECT_EQ(player.GetWeaponBulletCount(1), 0);
  player.SetWeaponBulletCount(1, 99);
  EXPECT_EQ(player.GetWeaponBulletCount(1), 12);
  player.SetDollars(-20, "test");
  EXPECT_EQ(player.dollars(), 0);
  player.AddLevelItem(4, 1);
  player.ConsumeLevelItem(4);
  // One item was added and two are consumed; the second must stop at 0.
  player.ConsumeLevelItem(4);
  EXPECT_EQ(player.GetLevelItemCountByID(4), 0);
  ExpectSaved();

  // A reward on a balance near the top stops there, whatever multiplies it.
  EXPECT_EQ(data::Sum(INT_MAX - 5, 100), INT_MAX);
  // The same at the bottom, where plain int arithmetic would overflow, which C++ leaves undefined.
  // For the products, 3 times 1,073,741,823 is 3,221,225,469, beyond INT_MAX.
  EXPECT_EQ(data::Sum(INT_MIN + 5, -100), INT_MIN);
  EXPECT_EQ(data::Product(3, INT_MAX / 2), INT_MAX);
  EXPECT_EQ(data::Product(-3, INT_MAX / 2), INT_MIN);
}

TEST_F(PlayerTest, AChangeSavesOnceAtItsEndAndBalancesSaturate) {
  const auto saved = [&] { return Player(dataFolder() / "player.bin").info(); };
  player.SetDollars(INT_MAX - 5, "test");
  player.Change([&](Player& profile) {
    profile.ChangeDollars(100, "test");
    // The end of an inner Change must not save: the file still shows 0 diamonds below, although
    // this one is over.
    profile.Change([](Player& inner) { inner.ChangeDiamonds(3); });
    profile.ChangeTalentPoint(-2);
    profile.ChangeKeys(4);
    EXPECT_EQ(saved().dollars(), INT_MAX - 5);
    EXPECT_EQ(saved().diamonds(), 0);
  });
  EXPECT_EQ(player.dollars(), INT_MAX);
  EXPECT_EQ(player.diamonds(), 3);
  // Talent points may go below zero, unlike dollars, which stop at 0.
  EXPECT_EQ(player.GetTalentPoint(), -2);
  ExpectSaved();

  // What a broken change made before it failed is kept, and saved.
  EXPECT_THROW(player.Change([](Player& profile) {
    // Takes the full balance of INT_MAX down to exactly 0 before the throw.
    profile.ChangeDollars(-INT_MAX, "test");
    throw std::runtime_error("broken");
  }),
               std::runtime_error);
  EXPECT_EQ(player.dollars(), 0);
  ExpectSaved();
  // A change outside any Change saves by itself again, 4 + 1 = 5. Had the exception left the
  // nesting open, this write would not reach the file.
  player.ChangeKeys(1);
  EXPECT_EQ(saved().keys(), 5);
}

TEST_F(PlayerTest, UpgradeLevelsBecomeTheFiguresOfAHit) {
  EXPECT_EQ(player.GetAttributeUpdateInfo(1, 60), 0);
  player.SetWeaponInfo(1, 60, 1);
  player.SetWeaponInfo(1, 80, 2);
  EXPECT_EQ(player.GetWeaponAttributeSumLevel(1), 3);
  // Property 60 starts at 35 and gains 5 a level, so level 1 gives 40. Property 80 is a ratio: 10
  // percent compounded twice takes 100 to 110 and then 121, which fits 1 + 1.21 = 2.21.
  EXPECT_EQ(CacheDataClass::GetWeiLi(0), 40);
  EXPECT_FLOAT_EQ(CacheDataClass::GetCriticalHit(), 2.21f);

  WeaponAttributeData::instance().SetWeaponAttributeValue(1, AttributeType::kPowerScaling, 50);
  BattleAttributeData::instance().weiliMute = 2;
  EXPECT_EQ(CacheDataClass::GetWeiLi(10), 110);
  ExpectSaved();
}

TEST_F(PlayerTest, ThePracticeWeaponFollowsTheOrderOfTheMachineGuns) {
  // Put in first but with the higher orderNum, so 1 selects 51 and 2 selects this one. Its single
  // property makes the error below: there is no fourth to read, and the answer is 0.
  tables.Weapon.Put({.id = 50, .isCommon = 1, .weaponType = 3, .orderNum = 2, .properties = {9}});
  tables.Weapon.Put(
      {.id = 51, .isCommon = 1, .weaponType = 3, .orderNum = 1, .properties = {1, 2, 3, 4}});
  player.SetCurUpgradeWeapon(1);
  EXPECT_EQ(player.UpgradeingWeapon(), 51);
  EXPECT_EQ(player.GetWeaponProperty(PropertyOrder::Fourth), 4);

  player.SetWeaponState(WeaponState::Own);
  player.SetCurUpgradeWeapon(2);
  ExpectError("InitWeaponProperData:data exist error");
  EXPECT_EQ(player.GetWeaponProperty(PropertyOrder::Fourth), 0);
  // The Own state set while 51 was selected does not carry over to 50.
  EXPECT_EQ(player.GetWeaponState(), WeaponState::Inactive);
  ExpectSaved();
}

TEST_F(PlayerTest, AllowancesAreRefilledOnceADay) {
  using enum Tool::DayKey;
  player.ResetAdDayCount();
  player.UseAds(GetGoldAD, 55);
  // Moves to 23:59:59, still the same day, so the reset changes nothing. GetAdsDayUse returns what
  // is left, hence 19 of 20 after one use.
  WallClock::Shift(kDay / 2 - 1);
  player.ResetAdDayCount();
  EXPECT_EQ(player.GetAdsDayUse(GetGoldAD), 19);
  EXPECT_EQ(player.GetAdsDayTime(GetGoldAD), 55);

  // One second more is midnight. The refill follows the calendar day and not a span of 24 hours,
  // as just 12 hours have passed since noon.
  WallClock::Shift(1);
  player.ResetAdDayCount();
  EXPECT_EQ(player.GetAdsDayUse(GetGoldAD), 20);
  EXPECT_EQ(player.GetAdsDayTime(GetGoldAD), 0);
  ExpectSaved();
}

// The saved times are 64-bit: after 2038, and near the last time the clock shows, they come back
// from the file as they were, and what counts down from them counts right, into the year 11000.
TEST_F(PlayerTest, SavedTimesPassTwoThousandAndThirtyEight) {
  // The first is the start of 2040; the second falls beyond the year 11000. A double holds both
  // exactly.
  for (const double clock : {2208988800.0, 2.9e11}) {
    WallClock::SetVirtual(clock);
    const int64_t now = Utils::timestamp();
    EXPECT_GT(now, int64_t{INT_MAX});
    // On the second pass the flag is already false, so it is raised first to make the next call
    // record a new login time.
    player.SetIsFirstLogin(true);
    player.SetIsFirstLogin(false);
    player.SetDungonRefreshTime(now);
    player.SetLottery10Time(now);
    player.OnBulletsRestore(1, now);
    player.SetStartRankTime(now);
    WallClock::Shift(kDay);
    // Exactly one day later still counts, as the limit is inclusive.
    EXPECT_TRUE(player.IsIn24Hours());
    EXPECT_EQ(DungonManager::LeftTime(), DungonManager::DungonRefreshTime - kDay);
    const Player saved(dataFolder() / "player.bin");
    EXPECT_EQ(saved.FirstLoginTime(), now);
    EXPECT_EQ(saved.GetDungonRefreshTime(), now);
    EXPECT_EQ(saved.GetLastLottery10Time(), now);
    EXPECT_EQ(saved.GetRestoreTimestamp(1), now);
    EXPECT_EQ(saved.StartRankTime(), now);
  }
}

TEST_F(PlayerTest, TheWindowsCountFromTheFirstLogin) {
  EXPECT_TRUE(player.IsOut72Hours());
  player.SetIsFirstLogin(false);
  // Pairs of seconds since the login and the window that should be open, 0 for none. A window
  // leaves out its start and includes its end: 1 second to one full day is the first, one second
  // more is the second. The seventh day is open at 7 days but not at 6.
  const std::pair<int, int> days[] = {{0, 0},        {1, 1},           {kDay, 1},
                                      {kDay + 1, 2}, {3 * kDay, 3},    {6 * kDay, 0},
                                      {7 * kDay, 7}, {7 * kDay + 1, 0}};
  for (const auto& [seconds, day] : days) {
    WallClock::SetVirtual(kNoon + seconds);
    EXPECT_THAT((std::array{player.IsIn24Hours(), player.IsIn48Hours(), player.IsIn72Hours(),
                            player.IsIn7Day(), player.IsOut72Hours()}),
                ElementsAre(day == 1, day == 2, day == 3, day == 7, seconds > 3 * kDay))
        << seconds;
  }
}

TEST_F(PlayerTest, AMateIsCompleteWithAllItsEquipment) {
  tables.GameMate.Put({.ID = 2, .equipments = {21, 22}});
  tables.MateEquipment.Put({.ID = 21, .maxFragmentCount = 10});
  tables.MateEquipment.Put({.ID = 22, .maxFragmentCount = 1});
  player.AddEquipmentFragments(21, 8);
  // Clears the temporary count, which is kept apart from the total. The next 5 therefore show as 5
  // there, while the total of 8 + 5 stops at the maximum of 10.
  player.ReleaseTempFragments(21);
  player.AddEquipmentFragments(21, 5);
  EXPECT_EQ(player.GetEquipmentFragments(21), 10);
  EXPECT_EQ(player.GetTempEquipmentFragments(21), 5);
  // Equipment 22 still lacks its one fragment, so no mate is complete. Once it has it, the call
  // returns the mate's ID, 2.
  EXPECT_EQ(player.CollectAllEquipment(21), -1);
  player.AddEquipmentFragments(22, 1);
  EXPECT_EQ(player.CollectAllEquipment(21), 2);
  ExpectSaved();
}

TEST_F(PlayerTest, NewWeaponsJoinTheDungeonWithoutRefillingTheOthers) {
  player.ResetDungonBullet();
  player.SetDungonBullet(1, 6);
  // In stock is not owned, so 8 stays out of the dungeon. Weapon 14 joins with 0, as its row sets
  // no limit, and weapon 1 keeps its 6 rather than going back to 12.
  player.SetWeaponInStock(8);
  player.SetWeaponOwn(14);
  player.SyncDungonOwnGun();
  EXPECT_THAT(player.GetDungonBullets(), ElementsAre(Pair(1, 6), Pair(23, 0), Pair(14, 0)));
  ExpectSaved();
}

}  // namespace
