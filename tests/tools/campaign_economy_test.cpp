/*
 * Plays levels 1 to 500 in order on the packaged tables to see whether their pay covers the
 * upgrades they call for. Before each level the player buys upgrades until its best weapon of the
 * fitted type is strong enough, then it collects the pay and perhaps a weapon. Dollars and
 * upgrades carry over between levels. The tables and the UIManager have to be ready first, since
 * the player reads both.
 */
#include <map>

#include "engine/system/paths.h"
#include "game/app/device/device_info.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/install/unzip_class.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"

namespace {

constexpr int kLastLevel = 500;
constexpr int kTimeLimit = 1;

// Plays each level once and follows the entry panel's advice. This player watches no advertisement
// and leaves tasks, boxes, boss drops and timed levels unpaid.
class ThriftyPlayer {
 public:
  explicit ThriftyPlayer(int stars) : stars(stars) {}

  // False if the dollars or the weapons run out first.
  bool Prepare(const pellam::LevelDefine& level) {
    if (level.AttributeValueData.empty()) return true;
    // Best is asked anew on each pass, as an upgrade can bring in a stronger weapon.
    while (Power(Best(level.fittedWeapon)) < level.AttributeValueData.front()) {
      if (!Upgrade(Best(level.fittedWeapon))) return false;
    }
    return true;
  }

  void Win(const pellam::LevelDefine& level) {
    if (Tables().GetChallengeDataByID(level.ID)->ConstraintType != kTimeLimit) {
      const int pay = level.coinsStar1 + level.coinsStar2 + (stars > 2 ? level.coinsStar3 : 0);
      dollars += pay;
      earned += pay;
    }
    // Level 10 reads entry 0 and level 20 entry 1. Below level 10 the index wraps to a huge
    // number, but the % 10 check turns those levels away.
    const auto block = static_cast<size_t>(level.ID / 10 - 1);
    if (level.ID % 10 == 0 && block < UIManager::Draws().rewardWeaponList.size()) {
      Gain(UIManager::Draws().rewardWeaponList[block]);
    }
  }

  int dollars = 0;
  int earned = 0;

 private:
  static Row<pellam::WeaponPropertyDefine> PowerRow(int weapon) {
    return Tables().GetWeaponPropertyByID(Tables().GetWeaponByid(weapon)->properties.front());
  }

  float Power(int weapon) const {
    return pellam::CacheDataClass::CalculationTalentValue(PowerRow(weapon), upgrades.at(weapon));
  }

  // Ids are visited in rising order and a later weapon must be strictly stronger, so a tie goes to
  // the lowest id.
  int Best(int type) const {
    int best = 0;
    for (const auto& [weapon, level] : upgrades) {
      if (Tables().GetWeaponByid(weapon)->weaponType != type) continue;
      if (best == 0 || Power(weapon) > Power(best)) best = weapon;
    }
    return best;
  }

  void Gain(int weapon) {
    // A weapon already held keeps its upgrades, and an id of 0 gives nothing.
    if (weapon > 0) upgrades.try_emplace(weapon, 0);
  }

  bool Upgrade(int weapon) {
    const int price = Tables().GetWeaponByid(weapon)->price;
    if (dollars < price || upgrades[weapon] == PowerRow(weapon)->maxLevel) return false;
    dollars -= price;
    // Reaching the top level can award a further weapon.
    if (++upgrades[weapon] == PowerRow(weapon)->maxLevel) Gain(PowerRow(weapon)->AwardWeaponID);
    return true;
  }

  int stars;
  std::map<int, int> upgrades{{1, 0}, {23, 0}};
};

class CampaignEconomyTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignEconomyTest, TheRecommendedUpgradesAreAffordableAndTakeMuchOfThePay) {
  ASSERT_TRUE(Orv::Util::UnZipClass::UnZip(Paths::Packaged() / "ReadWritePath.zip",
                                           DeviceInfo::PersistRootPath()));
  DataManager::Instance().InitData();
  pellam::ContrastTest::Init(pellam::ContrastTest::RandomGroupId());
  SceneObject::Create("Global")->AddComponent<UIManager>();
  Frame::Step();

  ThriftyPlayer player(GetParam());
  for (int id = 1; id <= kLastLevel; ++id) {
    const pellam::LevelDefine& level = *Tables().GetLevelByID(id);
    ASSERT_TRUE(player.Prepare(level)) << "level " << id << ", with " << player.dollars;
    player.Win(level);
  }
  // Of 1000 dollars earned, fewer than 600 may be left.
  EXPECT_LT(player.dollars, player.earned * 6 / 10) << "dollars have lost their worth";
}

INSTANTIATE_TEST_SUITE_P(SilverAndGold, CampaignEconomyTest, testing::Values(2, 3));

}  // namespace
