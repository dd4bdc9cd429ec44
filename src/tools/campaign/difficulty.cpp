/*
 * Works out from a filled LevelPlan which weapon power suits the level, how many bullets it grants
 * and which scores earn its grades. The pieces must be complete before ChallengeOf runs, since it
 * sums their values and shots. The power comes from the weapon tables and the level's number
 * instead.
 */
#include "tools/campaign/difficulty.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace campaign {

namespace {

constexpr int kRifle = 0;
constexpr int kShotgun = 2;
constexpr float kRecommendedHit = 100;
constexpr float kWeakSpotFactor = 3;
constexpr int kFirstLevelWithWeakSpots = 6;
constexpr int kBulletBonus = 10;
constexpr float kCopperShare = 0.4f;
constexpr float kSilverShare = 0.7f;
// The crown forgives one wasted shot in this many, up to half of the spare bullets.
constexpr int kShotsPerSlip = 5;

int HitsToKill(float life, float hit) {
  // Life 250 against a hit of 100 takes 3 shots; even a target without life costs one.
  return std::max(1, static_cast<int>(std::ceil(life / hit)));
}

int RoundedDown(float score) { return static_cast<int>(score) / kBulletBonus * kBulletBonus; }

// Lowers a threshold to a score that some choice of targets gives, if one lies above `floor`, so
// that the grade can be earned without the next.
int Attainable(float wanted, const std::set<int>& scores, int floor) {
  // `scores` holds 0 from the start, so there is an element to step back to.
  const int below = *std::prev(scores.upper_bound(RoundedDown(wanted)));
  return below > floor ? below : RoundedDown(wanted);
}

}  // namespace

int RecommendedPower(const pellam::TableData& tables, const LevelPlan& plan, int levelCount) {
  Row<pellam::WeaponDefine> current;
  int end = levelCount;
  for (const pellam::WeaponDefine& weapon : tables.Weapon) {
    if (weapon.isCommon != 1 || weapon.weaponType != (plan.usesShotgun() ? kShotgun : kRifle)) {
      continue;
    }
    // A weapon unlocked at level 5 first serves in level 6; until then it only marks where the
    // current one ends.
    if (weapon.unlockLevel >= plan.number) {
      end = std::min(end, weapon.unlockLevel);
    } else if (!current || weapon.unlockLevel > current->unlockLevel) {
      current = weapon;
    }
  }
  const Row<pellam::WeaponPropertyDefine> power =
      tables.WeaponProperty.Find(current->properties.at(0));
  const int served = plan.number - current->unlockLevel - 1;
  // Unlocked at 10, followed at 20 and with a maxLevel of 4, a weapon has served 4 levels by level
  // 15, which gives 4 * 5 / 10 = 2 upgrades. At level 20 it is 9 * 5 / 10 = 4, the maximum.
  const int upgrades = served * (power->maxLevel + 1) / (end - current->unlockLevel);
  return power->baseValue + upgrades * power->increaseParam;
}

Challenge ChallengeOf(const LevelPlan& plan) {
  int gold = 0;
  int plainShots = 0;
  int bestShots = 0;
  std::set<int> scores{0};
  const int extraShots = static_cast<int>(std::lround(plan.Setting("spare", 0)));
  for (const Piece& piece : plan.pieces) {
    const Target& target = *piece.target;
    if (target.decoy) continue;
    const float life = static_cast<float>(target.life) * plan.Setting("toughness", 1);
    const bool weak = target.hasWeakSpot && plan.number >= kFirstLevelWithWeakSpots;
    gold += target.value;
    // Collects the sums of all subsets. The loop runs over a copy, because sums inserted into the
    // set being walked would be met again and count this target twice.
    for (int score : std::set(scores)) scores.insert(score + target.value);
    plainShots += HitsToKill(life, kRecommendedHit);
    bestShots += HitsToKill(life, kRecommendedHit * (weak ? kWeakSpotFactor : 1));
  }
  const int bullets = plainShots + extraShots;
  const int slips = std::min(bestShots / kShotsPerSlip, extraShots / 2);
  // With 12 best shots, 16 plain ones and 6 spare bullets, 22 are granted, 2 slips are forgiven
  // and 8 must be saved, so the crown lies 80 above gold. The minimum of 1 keeps it above gold at
  // any rate.
  const int saved = std::max(1, bullets - bestShots - slips);
  const auto whole = static_cast<float>(gold);
  // For targets worth 30 and 50, copper drops from 32 to 30 and silver from 56 to 50.
  const int copper = Attainable(whole * kCopperShare, scores, 0);
  const int silver = Attainable(whole * kSilverShare, scores, copper);
  return {bullets, {copper, silver, gold, gold + saved * kBulletBonus}};
}

}  // namespace campaign
