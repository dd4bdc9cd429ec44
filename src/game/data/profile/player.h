#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/app/sound/mute_type.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/table_data.h"
#include "game/data/util/day_tool.h"

namespace Orv::Data {
class PlayerProxy;
}
namespace pellam::data {
class PlayerInfo;
}

namespace pellam {

// The player's progress, kept in player.bin. A change is saved at once unless its comment says
// otherwise. Absent entries read as 0, and an id without a table row changes nothing. Lists and
// maps come back as copies, in the order their entries were added. Main thread only.
class Player {
 public:
  enum class AdType { Interstitial, Rewarded, Banner };
  enum class TimeRecordType { FirstLogin, PhysicalRecovery, DayLog };

  // Loaded, or made afresh, on first use.
  static Player& instance();

  Player();
  explicit Player(std::filesystem::path persistFile);
  ~Player();

  void SaveInfo();
  // Makes the changes of `change`, which may call any setters, and saves once after them.
  template <class F>
  void Change(F&& change);
  const data::PlayerInfo& info() const { return *_info; }
  static Orv::Data::PlayerProxy& playerProxy();

  // The device's country code. Never saved.
  std::string country;

  // Raised after the change has been saved, for whatever counts the player's deeds. Their
  // listeners stay for the whole process, whichever profile is in use.
  // By SetDollars: the balance asked for less the one before, so spending is negative.
  static inline engine::Event<int64_t> dollarsChanged{nullptr};
  // The weapon that SetWeaponOwn has given.
  static inline engine::Event<int> weaponOwned{nullptr};

  // Weapons.
  engine::OrderedMap<int, WeaponState> weapons() const;
  void SetWeaponOwn(int weaponID);
  void SetWeaponInStock(int weaponID);
  // Retires a weapon, adding its entry if the profile lacks one. Not saved by itself.
  void DeactivateWeapon(int weaponID);
  bool IsWeaponOwn(int weaponID) const;
  bool IsOwnWeapon(int weaponID) const { return IsWeaponOwn(weaponID); }
  // Also true for a weapon that the profile has not met.
  bool IsWeaponInactive(int weaponID) const;
  bool IsOwnAllWeapon() const;
  // Adds the catalogue's weapons that the profile lacks, locked, and puts the default of its type
  // in the place of a weapon in use that the catalogue does not have.
  void UpdateWeapon();

  // Weapons in use: one for each type, or -1.
  int GetWeaponInUse(WeaponTypeId type) const;
  int GetWeaponInUseCS() const;
  bool IsWeaponInUse(int weaponID) const;
  void SetWeaponInUse(int weaponID);
  // Takes up the best owned weapon of the type other than `equipWeaponID`.
  void ReplaceWeaponInUse(WeaponTypeId type, int equipWeaponID);
  // The last resort for a type without a weapon: gives the table's first, and logs an error.
  int SetDefaultWeaponDirectly(WeaponTypeId type);

  // Bullets outside the dungeon. A weapon starts full.
  int GetWeaponBulletCount(int weaponID);
  void SetWeaponBulletCount(int weaponID, int bullets);
  bool IsFullBullets(int weaponID);
  int64_t GetRestoreTimestamp(int weaponID) const;
  void OnBulletsRestore(int weaponID, int64_t timestamp);

  // Fragments, and the weapon of the day's advertisement draw (or -1).
  int GetFragmentCounts(int weaponID) const;
  void SetFragmentCounts(int weaponID, int count);
  int GetDayAdsWeapon(const std::string& day) const;
  bool IsRandomComplete(const std::string& day) const;
  void SetDayAdWeapon(const std::string& day, int weaponID);

  // Upgrades. The first two create what is missing.
  WeaponSaveInfo GetWeaponSaveInfo(int weaponID);
  int GetAttributeUpdateInfo(int weaponID, int attributeID);
  static AttributeInfo GetAttributeInfo(int attributeID, int level);
  int GetWeaponAttributeSumLevel(int weaponID) const;
  void SetWeaponInfo(int weaponID, int state);
  void SetWeaponInfo(int weaponID, int attributeID, int level);
  // Whether the weapon in use is fully upgraded and leads on to a locked one.
  bool CanUnlocked(WeaponTypeId type);

  // The practice mode upgrades one machine gun at a time. Order ids count its list from 1.
  static std::vector<Row<WeaponDefine>> GetWeaponList();
  static int GetWeaponByOrderId(int orderId);
  int GetMaxOrderId() const;
  int UpgradeingWeapon() const;
  bool IsUpgradeWeapon(int weaponID) const;
  WeaponState GetWeaponState() const;
  void SetWeaponState(WeaponState state);
  int GetWeaponProperty(PropertyOrder order) const;
  // Not saved by itself.
  void InitWeaponProperData(int orderId);
  void SetCurUpgradeWeapon(int orderId);

  // Balances. Only dollars have a floor, and only they count towards tasks.
  int hp() const;
  void SetHp(int value);
  int coins() const;
  void SetCoins(int value);
  // Whether the old coins have been turned into dollars, which happens once in a profile's life.
  bool CoinsConverted() const;
  void SetCoinsConverted();
  int dollars() const;
  void SetDollars(int value, std::string_view cause);
  int diamonds() const;
  void SetDiamonds(int value);
  int Keys() const;
  void SetKeys(int value);
  // Add to a balance, or take from it for a negative amount, saturating, and save once.
  void ChangeDollars(int amount, std::string_view cause);
  void ChangeDiamonds(int amount);
  void ChangeKeys(int amount);
  void ChangeTalentPoint(int amount);

  // Rewards.
  int GetLevelRewardGainCount(int level) const;
  void SetLevelRewardGainCount(int level, int count);
  bool IsGetKey(int level) const;
  int GetLevelKey(int level) const;
  void SetLevelKey(int level, int targetID);
  int GetTreasureState(int treasureID) const;
  void SetTreasureState(int treasureID, int state);
  int64_t GetLastLottery10Time() const;
  void SetLottery10Time(int64_t timestamp);
  bool IapItem(int index) const;
  int GetLevelItemCountByID(int itemID) const;
  void AddLevelItem(int itemID, int amount);
  void ConsumeLevelItem(int itemID);

  // Advertisement counters. SetAdCount adds.
  int GetAdCount(AdType type) const;
  void SetAdCount(AdType type, int amount);
  void AddInterstitialAdCount();
  int rewardAdViews() const;
  void SetRewardAdViews(int value);
  int WatchedAdCount() const;
  void SetBpAdCount(int value);
  std::string TodayTime() const;
  void SetTodayTime(const std::string& day);
  int TodayCount() const;
  void SetTodayCount(int value);
  int TodayUpgradeAdCount() const;
  void SetTodayUpgradeAdCount(int value);

  // Daily allowances, refilled by the first ResetAdDayCount of each day (UTC).
  void ResetAdDayCount();
  // Saved only if it meets a new day.
  void ReduceAdDayCount();
  // The upgrade advertisements left today; 0 while none could be shown.
  int GetAdDayCount() const;
  // Not saved by itself.
  void ResetDayUseDic(const Tool::DayTool::Allowances& allowances);
  int GetAdsDayUse(Tool::DayKey key) const;
  int64_t GetAdsDayTime(Tool::DayKey key) const;
  void UseAds(Tool::DayKey key, int64_t timestamp);

  // Times. The two setters are not saved by themselves.
  int64_t GetTime(TimeRecordType kind) const;
  void SetTime(TimeRecordType kind, int64_t timestamp);
  int64_t FirstLoginTime() const;
  bool IsFirstLogin() const;
  // Any change clears the flag and records the first login as now.
  void SetIsFirstLogin(bool value);
  // The first, second, third and seventh day after the first login.
  bool IsIn24Hours() const;
  bool IsIn48Hours() const;
  bool IsIn72Hours() const;
  bool IsIn7Day() const;
  bool IsIn0_7Day() const;
  bool IsFirstLoginPass24() const;
  bool IsOut72Hours() const;

  // Kept in the local user record, and saved with that.
  Orv::Sound::MuteType MuteType() const;
  void SetMuteType(Orv::Sound::MuteType mute);

  // Mates. Temporary fragments are those that the mate screen has not shown yet.
  int CurMateSelect() const;
  void SetCurMateSelect(int mateID);
  pellam::MateState MateState(int mateID) const;
  void SetMateState(int mateID, pellam::MateState state);
  int GetEquipmentFragments(int equipmentID) const;
  int GetTempEquipmentFragments(int equipmentID) const;
  void AddEquipmentFragments(int equipmentID, int amount);
  void ReleaseTempFragments(int equipmentID);
  // The mate that this piece belongs to if all its pieces are complete, else -1.
  int CollectAllEquipment(int equipmentID) const;

  // Talents.
  int GetTalentSkills(int talentID) const;
  void AddTalentSkills(int talentID);
  int GetTalentPoint() const;
  void SetTalentPoint(int value);
  int GetDrawTalentCount() const;
  void AddDrawTalentCount();
  float shotgunRangeRatio() const;
  // Stores the ratio with the range talent's bonus.
  void SetShotgunRangeRatio(float ratio);

  // The dungeon's map.
  int64_t GetDungonRefreshTime() const;
  void SetDungonRefreshTime(int64_t timestamp);
  int GetDungonRound() const;
  void SetDungonRound(int round);
  int GetDungonMapID() const;
  void SetDungonMapID(int mapID);
  int GetDungonStandInfoID() const;
  void SetDungonStandInfoID(int cell);
  int GetLastDungonLevelCellInfoID() const;
  void SetLastDungonLevelCellInfoID(int cell);
  int DungonAdCount() const;
  void SetDungonAdCount(int count);
  void ClearDungonAdCount();
  std::vector<int> GetDungonPassedCells() const;
  void SetDungonPassedCells(int cell);
  void ClearDungonPassedCells();
  std::vector<int> GetDungonBrokenCells() const;
  void SetDungonBrokenCells(int cell);
  void ClearDungonBrokenCells();
  std::string GetGunFactoryContents(int cell) const;
  void SetGunFactoryContents(int cell, const std::string& contents);
  void ClearGunFactoryContents(int cell);

  // The dungeon's weapons, and the bullets spent with each.
  int GetDungonUsedWeapon(WeaponTypeId type) const;
  void SetDungonUsedWeapon(WeaponTypeId type, int weaponID);
  void ResetDungonUsedGun();
  engine::OrderedMap<int, int> GetDungonBullets() const;
  int GetDungonBullet(int weaponID) const;
  void SetDungonBullet(int weaponID, int bullets);
  void ResetDungonBullet();
  void ClearDungonOwnGun();
  void SyncDungonOwnGun();
  int GetDungonCostSniperBulletCount() const;
  void AddDungonCostSniperBulletCount();
  void ClearDungonCostSniperBulletCount();
  int GetDungonCostShootgunBulletCount() const;
  void AddDungonCostShootgunBulletCount();
  void ClearDungonCostShootgunBulletCount();

  // Tasks. A task type of 0 means daily, any other main.
  int GetTaskSumPoint() const;
  int AddTaskPoint(int points);
  std::vector<TaskData> GetDailyTaskData() const;
  std::vector<TaskData> GetMainTaskData() const;
  void RefreshDailyTask(const std::vector<TaskData>& tasks);
  void RefreshMainTask(const std::vector<TaskData>& tasks);
  // These two change a stored task and are not saved by themselves.
  void UpdateTaskPrograss(const TaskData& task, int taskType);
  void SetTaskState(int taskID, int taskType, TaskState state);
  int FinishTask(int taskID, int taskType);
  bool IsDailyTaskOverTime() const;
  bool IsDailyTaskAllDone() const;
  bool IsMainTaskDone(int taskID) const;
  bool IsDailyTaskRedPoint() const;
  bool IsMainTaskRedPoint() const;
  int GetTaskAwardState(int boxID);
  void UpdateTaskAwardState(int boxID, int state);

  // The time trial. The three setters of the own entry do nothing while there is none.
  std::optional<RankData> MRankData() const;
  void InitMRankData(const std::optional<RankData>& entry);
  void SetRankTime(int seconds);
  void SetRankCountry(const std::string& code);
  void SetRankName(const std::string& name);
  std::vector<RankData> RankDatas() const;
  void RefreshRankDatas(const std::vector<RankData>& entries);
  int RankActRound() const;
  // A new round starts with an empty list.
  void SetRankActRound(int round);
  int RankingLv() const;
  void SetRankingLv(int level);
  int64_t RankActRefreshTime() const;
  void SetRankActRefreshTime(int64_t timestamp);
  int64_t StartRankTime() const;
  void SetStartRankTime(int64_t timestamp);
  bool IsStartCurRank() const;
  void SetCurRankStartOrEnd(bool running);
  int RankingOrder() const;
  void SetRankOrder(int place);

  // Guides.
  std::vector<int> guideLVs() const;
  void SetGuideInfo(int level);
  void SetGuideState(Guide state);
  void SetGuid(int guideType, bool needed);

 private:
  static constexpr int kStarterRifle = 1;
  static constexpr int kStarterShotgun = 23;
  // The weapon that a type falls back on; -1 if the catalogue has none of that type.
  static int DefaultWeapon(WeaponTypeId type);

  void LoadInfo();
  void EndChange();
  bool ReadSave();
  void StartAfresh();
  int64_t SecondsSinceFirstLogin() const;

  std::filesystem::path _persistFile;
  std::unique_ptr<data::PlayerInfo> _info;
  // The changes that have begun and not ended, and whether any of them asked for a save.
  int changing = 0;
  bool changed = false;
};

template <class F>
void Player::Change(F&& change) {
  ++changing;
  try {
    std::forward<F>(change)(*this);
  } catch (...) {
    EndChange();
    throw;
  }
  EndChange();
}

}  // namespace pellam

inline pellam::Player& Profile() { return pellam::Player::instance(); }
