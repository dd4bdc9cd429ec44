#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/app/singleton.h"
#include "game/battle/state/mode_flags.h"
#include "game/data/tables/table_data.h"

// One cell of the dungeon map as the map screen shows it. Its index is also the id of its
// DungonInfo row, which every map shares; the map decides only which kind stands there.
struct DungonCell {
  enum class State { Passed, Stand, Select, CanSee, Other };

  int kindID = 0;
  int infoID = 0;
  State state = State::Other;
  int dungonType = 0;
  // Drawn again whenever the cell becomes selectable; 0 until then.
  int levelID = 0;
  Vec3 pos;
  std::vector<int> linkCellIndex;
  std::vector<int> brokenCellIndex;
  std::vector<int> seeCellIndex;
  // The boss's place in the row of bosses along the map, from 1.
  int boxIndex = 0;
  int rowNum = 0;

  void CreateCell(int kid, int index, bool hasAllWeapon);
  void StandCell() { state = State::Stand; }
  void RandomLevel();
  void SetPassCell(const std::vector<int>& passed, int standIndex);
  bool IsBattle() const;
  bool IsBoss() const;
};

// What a beaten boss leaves in its box. The map screen holds it until the player answers the box.
struct BossAward {
  int weaponFragmentID = 0;
  int weaponFragmentCount = 0;
  int equipFragmentID = 0;
  int equipFragmentCount = 0;
  int talentNum = 0;
  int gold = 0;
};

// One reward entry of a dungeon level, "id:type:count" in its Level row.
struct DungonLevelAward {
  int awardID = 0;
  int awardType = 0;
  int awardCount = 0;

  static std::optional<DungonLevelAward> Parse(std::string_view entry);
};

// The dungeon: a map of cells that lives for one period of 48 hours, the guns taken into it with
// their bullets, and what its cells pay. The cells live for the whole run; the progress lives in
// the profile, and every change to it is saved at once.
class DungonManager : public Singleton<DungonManager> {
 public:
  using DungonCellState = DungonCell::State;
  enum DungonType {
    Sniper = 1,
    Shotgun,
    GunFactory,
    Bullet,
    BossSniper,
    BossShootgun,
    Born,
  };

  // The battle under way is a cell of the dungeon map.
  static inline bool& IsDungon = ModeFlags::IsDungon;

  static constexpr int DungonRefreshTime = 172'800;
  static constexpr int DungonBulletPerGun = ModeFlags::DungonBulletPerGun;
  static constexpr int kBulletsPerWeapon = DungonBulletPerGun;
  static constexpr int DungonGunFactoryShowCount = 4;
  static constexpr int DungonGunFactoryCount = 4;
  static constexpr int DungonGunFactoryPerKind = 2;

  // What one step of the player changed, for the views to show.
  struct Move {
    std::vector<int> broken;
    std::vector<int> linked;
    std::vector<int> revealed;
  };

  // False when the cells were already built in this run; refresh 1 starts a new period first.
  bool BuildDungon(int refresh);
  void RefreshDungon();
  bool IsPassFinalBoss() const;
  // Seconds left of the period, which may be 0 or less.
  static int LeftTime();
  static bool IsPeriodOver();

  const OrderedMap<int, DungonCell>& GetDungonDict() const { return dungonDict; }
  const DungonCell* GetCell(int index) const;
  int GetLevelIDByInfoID(int index) const;
  const DungonCell* RefreshDungonCellData(int index, DungonCellState state);
  void RemoveBrokenCellData(int index);
  // Moves the player's stand in memory and in the profile at once: the cells that the new stand
  // breaks are gone, its links selectable and its sights revealed.
  Move MoveStand(int from, int to);

  // The profile's side of passing a cell: it becomes the stand cell.
  static void FinishBattleLevelCell(int index);
  static void FinishBulletCell(int index);
  static void FinishGunFactoryCell(int weaponID, int index);
  static bool IsEmptyBullet();
  static int BulletsLeft(int weaponID) { return ModeFlags::DungonBulletsLeft(weaponID); }

  std::vector<Row<pellam::WeaponDefine>> GetRewardWeapons(int index);
  std::vector<Row<pellam::WeaponDefine>> RandomRewardWeapons() const;
  static std::vector<Row<pellam::WeaponDefine>> PreRewardWeapons(std::string_view stored);
  static std::string RecordRewardWeapons(const std::vector<Row<pellam::WeaponDefine>>& weapons);
  std::optional<BossAward> GenerateBossAward(int index) const;
  static void RandomEquipAward(const pellam::DungonKindsDefine& kind, BossAward& award);
  static void RandomWeaponAward(const pellam::DungonKindsDefine& kind, BossAward& award);
  static bool IsEquipFull(int equipID);
  static bool AddWeaponFragment(int weaponID, int count);
  static std::vector<DungonLevelAward> ParseLevelAward(int levelID);

  int bgHeight = 0;
  int mFinalBossInfoID = 0;

 private:
  friend Singleton<DungonManager>;
  DungonManager() = default;

  void OpenAround(const DungonCell& stand, bool drawSights);

  OrderedMap<int, DungonCell> dungonDict;

 public:
  // The dungeon's own draws, so that opening its map never shifts the game's other chances.
  RandomSource chance = Random::Stream("dungeon");
  // And those of how its cells look.
  RandomSource looks = Random::Stream("dungeon cells");
};
