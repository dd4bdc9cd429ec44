#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pellam {

// One A/B group: the features it has and its share of new installations.
struct ContrastTestItem {
  int id = 0;
  std::string name;
  std::vector<int> metas;
  int percent = 0;
};

// The A/B group of this installation and the feature switches that follow from it. The group is
// set once at start-up; before that every switch reads off.
class ContrastTest {
 public:
  enum Meta : int {
    OVERWRITE_CFG = 3,
    CS_WEAPON_AWARD_10_90 = 4,
    LIMIT_BULLETS = 5,
    OPEN_WIND = 6,
    ADD_GAMEMATE = 7,
    OPEN_TREASURE_BOX = 8,
    ADD_DUNGEON_EXPEDITION = 9,
    WEAPON_AWARD_10_50 = 10,
    WEAPON_AWARD_10_100 = 12,
    LOTTERY_10 = 13,
    OPEN_RANKING = 14,
    No_Stab = 15,
    Original_Map = 16,
    Old_Banner = 17,
    WEAPON_LEVEL_UP = 18,
    WEAPON_AWARD_10_480 = 19,
    USE_LEVEL_ITEM = 20,
    OVERWRITE_V2 = 21,
    ScreenWorldJoystick = 22,
    OpenVulnerabilityLimit = 23,
    OpenTask = 25,
    LevelFailUpgrade = 26,
  };

  // Switches that no group turns on.
  static constexpr bool fastShooting = false;
  static constexpr bool autoShoot = false;
  static constexpr bool crossHairShoot = false;
  static constexpr bool touchScreenShoot = false;
  static constexpr bool touchBtnShoot = false;
  static constexpr bool hengTouchBtnShoot = false;
  static constexpr bool persistentBanner = false;
  static constexpr bool IsRemoveCurrency = false;
  static constexpr bool level20OpenCS = false;
  static constexpr bool level30OpenCS = false;
  static constexpr bool insertGatlin = false;
  static constexpr bool isHttpPyx = false;
  static constexpr int fixedSistance = 0;

  static bool overwriteCfg() { return Has(OVERWRITE_CFG); }
  static bool IsLimitBullet() { return Has(LIMIT_BULLETS); }
  static bool OpenWind() { return Has(OPEN_WIND); }
  static bool AddGameMate() { return Has(ADD_GAMEMATE); }
  static bool openTreasureBox() { return AddGameMate(); }
  static bool AddDungeonExpedition() { return Has(ADD_DUNGEON_EXPEDITION); }
  static bool weaponAwardIn10_50() { return Has(WEAPON_AWARD_10_50); }
  static bool weaponAwardIn10_100() { return Has(WEAPON_AWARD_10_100); }
  static bool weaponAwardIn10_480() { return Has(WEAPON_AWARD_10_480); }
  static bool AddLottery10() { return Has(LOTTERY_10); }
  static bool IsOpenRanking() { return Has(OPEN_RANKING); }
  static bool IsNoStab() { return Has(No_Stab); }
  static bool IsOriginalMap() { return Has(Original_Map); }
  static bool IsOldBanner() { return Has(Old_Banner); }
  static bool IsWeaponLevelUp() { return Has(WEAPON_LEVEL_UP); }
  static bool IsV2() { return Has(OVERWRITE_V2); }
  static bool IsOpenVulnerabilityLimit() { return Has(OpenVulnerabilityLimit); }
  static bool IsOpenTask() { return Has(OpenTask); }
  static bool IsLevelFailUpgrade() { return Has(LevelFailUpgrade); }
  static bool Has(int meta);

  // The preference that holds the group id. It changes with every version of the game, so an
  // updated installation draws again.
  static std::string CONTRAST_TEST_KEY();

  static void Init(int groupId);
  static int testGroupId();
  static bool ValidateGroupId(int groupId);
  static int RandomGroupId();
  // The group that a roll of 0 to 99 selects. A roll on a boundary goes to the earlier group.
  static int GroupIdForRoll(std::span<const ContrastTestItem> groups, int roll);

  static std::string GetGroupName(int groupId);
  static std::vector<int> testGroupIds();
  static std::vector<std::string> testGroupNames();
  static int testGroupCount();

  // For the developer build and tests: these features replace the group's own, whatever it is.
  static void OverrideMetas(std::optional<std::vector<int>> metas);
};

}  // namespace pellam
