/*
 * Works out what a level's draw gives and which prize is shown beside it. ForLevel takes the odds
 * table of the level's weapon type, removes weapons too weak for the level, and hands the row of
 * the current draw number to GetExhibitionItem, which sets both ids. SetItemSortOrder then spreads
 * the two ids over the strip. The tables are shared and changed in place, while ownership is
 * checked on a copy at each pick.
 */
#include "game/rewards/draw/level_draw.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"

namespace {

constexpr int kDouble = RewardRandomInfo::kDoubleCoins;
constexpr int kTriple = RewardRandomInfo::kTripleCoins;
constexpr int kHighestRoll = 100;

bool IsWeapon(int rewardId) {
  return RewardRandomInfo::GetRewardType(rewardId) == LotteryResults::RewardWeapon;
}

int OtherBuff(int buff) { return buff == kDouble ? kTriple : kDouble; }

float GetProbability(const RewardInfo& odds, RewardType kind) {
  return odds.rewardInfoDic.at(kind).probability * kHighestRoll;
}

}  // namespace

std::optional<int> BaseWeaponPower(int weaponId) {
  const auto weapon = Tables().GetWeaponByid(weaponId);
  if (!weapon || weapon->properties.empty()) return {};
  const auto property = Tables().GetWeaponPropertyByID(weapon->properties.front());
  if (!property) return {};
  return math::ToInt(pellam::CacheDataClass::CalculationTalentValue(property, 0));
}

LevelDraw LevelDraw::ForLevel(int levelID) {
  const auto level = Tables().GetLevelByID(levelID);
  const auto weaponType = static_cast<Global::WeaponType>(level->fittedWeapon);
  const bool isShotgun = weaponType == Global::WeaponType::Shotgun;
  if (!isShotgun && weaponType != Global::WeaponType::Riflt) return {};

  auto& table =
      isShotgun ? RewardRandomInfo::RandomInfoShotGun() : RewardRandomInfo::RandomInfoRifle();
  if (!level->AttributeTypeData.empty() && !level->AttributeValueData.empty()) {
    // Must come before the draw, which picks from the lists that this shortens.
    ExcludeNoReachedWeaponMaxAttribute(table, level->AttributeValueData.front());
  }
  LevelDraw draw;
  const auto odds = table.find(RewardRandomInfo::RandomCount());
  if (odds != table.end()) draw.GetExhibitionItem(odds->second);
  return draw;
}

void LevelDraw::ExcludeNoReachedWeaponMaxAttribute(RewardRandomInfo::OddsTable& table,
                                                   int required) {
  const auto isTooWeak = [required](int id) {
    // A weapon whose power can't be found counts as exactly `required`, so it stays in the list.
    return IsWeapon(id) && BaseWeaponPower(id).value_or(required) < required;
  };
  for (auto& [number, odds] : table) {
    for (auto& [kind, item] : odds.rewardInfoDic) std::erase_if(item.rewardList, isTooWeak);
  }
}

RewardType LevelDraw::GetRewardItem(const RewardInfo& odds, int roll) {
  // Adds up the shares in draw order until they reach the roll. With shares 0.2, 0.63, 0, 0.02 and
  // 0.15 the bounds are 20, 83, 83, 85 and 100, so a roll of 50 gives MiddleWeapon and 90 gives
  // LowCurrency.
  float bound = 0;
  for (const RewardType kind : RewardRandomInfo::drawTheOrder) {
    bound += GetProbability(odds, kind);
    if (static_cast<float>(roll) <= bound) return kind;
  }
  // Catches a roll of 100 when rounding leaves the sum just below it.
  return RewardType::LowCurrency;
}

int LevelDraw::RandomExhibition(const RewardInfo& odds, RewardType kind, int tempID) {
  for (const RewardType each : RewardRandomInfo::drawTheOrder) {
    // Relies on RewardType being declared from best to least: kinds better than `kind` and both
    // currencies are skipped.
    if (each < kind || each >= RewardType::HighCurrency) continue;
    std::vector<int> candidates = odds.rewardInfoDic.at(each).rewardList;
    std::erase_if(candidates,
                  [tempID](int id) { return id == tempID || Profile().IsWeaponOwn(id); });
    if (!candidates.empty()) return Random::Pick(candidates);
  }
  return Random::Chance(0.5f) ? kTriple : kDouble;
}

void LevelDraw::GetExhibitionItem(const RewardInfo& odds) {
  displayItemId = RandomExhibition(odds, RewardType::HighWeapon, 0);
  const RewardType kind = GetRewardItem(odds, Random::Range(0, kHighestRoll + 1));
  if (kind >= RewardType::HighCurrency) {
    rewardItemId = odds.rewardInfoDic.at(kind).rewardList.at(0);
  } else if (!IsWeapon(displayItemId)) {
    rewardItemId = OtherBuff(displayItemId);
  } else {
    rewardItemId = RandomExhibition(odds, kind, 0);
    // Both picks were the same weapon, so another is shown. If 26 is won and is the sole high
    // weapon, the search moves on to the middle ones, and to a buff if none is left.
    if (rewardItemId == displayItemId) displayItemId = RandomExhibition(odds, kind, rewardItemId);
  }
}

std::array<int, LevelDraw::kCells> LevelDraw::SetItemSortOrder() const {
  const int shown = displayItemId;
  const int won = rewardItemId;
  // Both layouts put the prize at index 3, which is kWinningCell. Winning 100 beside weapon 26
  // gives 26, 200, 26, 100, 26, 200, 26. An empty draw gives seven zeros.
  if (IsWeapon(won)) {
    const int rival = IsWeapon(shown) ? shown : won;
    return {kDouble, rival, kTriple, won, kDouble, rival, kTriple};
  }
  const int rival = IsWeapon(shown) ? OtherBuff(won) : won;
  return {shown, rival, shown, won, shown, rival, shown};
}
