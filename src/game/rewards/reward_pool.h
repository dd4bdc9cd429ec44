#pragma once

#include <string_view>
#include <vector>

#include "game/data/tables/data_manager.h"
#include "game/rewards/reward_item_data.h"
#include "game/rewards/weight_num.h"

// Draws the prizes of a reward box or a slot machine, one position after another: fragments of what
// the player still lacks, level items, and dollars wherever nothing else is left to give.
class RewardPool {
 public:
  // By position; later positions use the last entry.
  struct Rules {
    // Fragments come from the front of the catalogue: from among its first `range - 1` entries.
    std::vector<int> rewardRange;
    std::vector<int> rewardCount;
  };

  explicit RewardPool(Rules rules = {});

  static RewardItemType GetRandomRewardType();
  // Reads "id#count". Any other shape gives no reward; throws if a part is no number.
  static RewardItemData GetRewardFromLevelItem(std::string_view itemInfo);

  // Each of these draws until that many positions are taken.
  void InitRewardGold(int maxRewardCount);
  void InitRewardWithWeaponAndEquip(int maxRewardCount);
  void InitRewardWithWeaponAndEquipAndItem(int levelID, int maxRewardCount, int maxItemRewardNum);

  const std::vector<RewardItemData>& rewards() const { return ItemList; }

 private:
  void LoadCatalogues();
  // The wanted kind of fragments, else the other kind, else dollars.
  RewardItemType Available(RewardItemType wanted) const;
  void HandleRewardData(RewardItemType type);
  void AddWeaponFragments(int index, int count);
  void AddMateFragments(int index, int count);
  void AddLevelItem(std::string_view itemInfo);
  void AddDollars();
  int GetRemainCount(const pellam::WeaponDefine& weapon) const;
  int AtPosition(const std::vector<int>& values) const;

  Rules rules;
  WeightNum DollarWeightNum;
  std::vector<Row<pellam::WeaponDefine>> mWeaponList;
  std::vector<Row<pellam::MateEquipmentDefine>> mEquipmentList;
  std::vector<RewardItemData> ItemList;
  int position = 0;
};
