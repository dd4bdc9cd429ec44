#pragma once

// Where the player stands on the result screen's path of ten levels, and what waits on it.
struct RewardPath {
  static constexpr int kLastDot = 10;
  static constexpr int oldMaxWeaponLv = 60;
  static constexpr int newMaxWeaponLv1 = 100;
  static constexpr int newMaxWeaponLv2 = 50;
  static constexpr int newMaxWeaponLv3 = 480;
  static constexpr int RewardKeyOpenLevel = 999;

  // What stands on the last dot.
  struct Markers {
    bool weapon = false;
    bool box = false;

    bool operator==(const Markers&) const = default;
  };

  // After the level that has just been played.
  static RewardPath Current();
  // The last level of the weapon schedule.
  static int maxWeaponRewardLV();
  // Boxes are given above this level.
  static int RewardBoxOpenLevel();

  // The dot of the highest level won.
  int IndexLevel() const { return MaxLevel % kLastDot == 0 ? kLastDot : MaxLevel % kLastDot; }
  // The battle has set a new highest level, whose reward is still open.
  bool IsNewRewardLevel() const { return rewardMaxLevel < MaxLevel && MaxLevel == CurrLevel; }
  bool isRewardWeapon() const { return CurrLevel >= kLastDot && CurrLevel % kLastDot == 0; }
  bool onKeyDot() const;
  bool onBoxDot() const { return IndexLevel() == kLastDot; }
  // The level of the start dot.
  int firstLevel() const { return block() * kLastDot; }

  Markers markers() const;
  // The weapon that this path has yet to hand out, or 0.
  int openWeapon() const;
  // Draws whether the parachute comes, given that an advertisement is at hand.
  bool DrawParachute(int shownToday) const;

  int CurrLevel = 0;
  int MaxLevel = 0;
  // The highest level whose reward has been handed out.
  int rewardMaxLevel = 0;

 private:
  int block() const { return MaxLevel > 0 ? (MaxLevel - 1) / kLastDot : 0; }
  bool hasScheduleEntry() const;
};
