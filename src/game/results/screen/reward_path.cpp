/*
 * Works out what the result screen's path holds and gives, from a snapshot of three levels: just
 * played, highest won and highest rewarded. Current() takes the snapshot, and the methods weigh it
 * against the ContrastTest switches, the weapon list and the profile. Levels count in blocks of
 * ten, so 11 to 20 share block 1 and one entry of the weapon list.
 */
#include "game/results/screen/reward_path.h"

#include "engine/system/prefs.h"
#include "game/app/global.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/services/contrast_test.h"

using pellam::ContrastTest;

namespace {

constexpr std::array KeyRewardLevels = {1, 4, 7};
constexpr int kFirstParachuteLevel = 15;
constexpr int kParachutesPerDay = 6;

bool HasShortSchedule() {
  return ContrastTest::weaponAwardIn10_100() || ContrastTest::weaponAwardIn10_50();
}

}  // namespace

RewardPath RewardPath::Current() {
  const auto& proxy = Orv::Data::PlayerProxy::instance();
  return {.CurrLevel = proxy.param().choosenFieldID,
          .MaxLevel = proxy.maxlevel(),
          .rewardMaxLevel = Prefs::GetInt(Global::rewardMaxLevel)};
}

int RewardPath::maxWeaponRewardLV() {
  if (ContrastTest::weaponAwardIn10_100()) return newMaxWeaponLv1;
  if (ContrastTest::weaponAwardIn10_50()) return newMaxWeaponLv2;
  return ContrastTest::weaponAwardIn10_480() ? newMaxWeaponLv3 : oldMaxWeaponLv;
}

int RewardPath::RewardBoxOpenLevel() { return ContrastTest::IsOpenTask() ? 0 : 999; }

bool RewardPath::onKeyDot() const { return std::ranges::count(KeyRewardLevels, IndexLevel()) > 0; }

bool RewardPath::hasScheduleEntry() const {
  return block() < std::ssize(UIManager::Draws().rewardWeaponList);
}

// In the 480-level schedule the box takes the weapon's place when the list holds no weapon there
// or the player owns it already; a block past the end of the list shows nothing.
RewardPath::Markers RewardPath::markers() const {
  if (MaxLevel <= 0) return {.weapon = true};
  const bool scheduled = MaxLevel <= maxWeaponRewardLV();
  const bool boxes = MaxLevel >= RewardBoxOpenLevel();
  if (HasShortSchedule()) return {.weapon = scheduled};
  if (!ContrastTest::weaponAwardIn10_480()) return {.weapon = scheduled, .box = boxes};
  if (!scheduled || !hasScheduleEntry()) return {};
  const int weapon = UIManager::Draws().rewardWeaponList[block()];
  if (weapon >= 1 && !Profile().IsOwnWeapon(weapon)) return {.weapon = true};
  return {.box = boxes};
}

int RewardPath::openWeapon() const {
  if (!hasScheduleEntry() || rewardMaxLevel >= firstLevel() + kLastDot) return 0;
  return UIManager::Draws().rewardWeaponList[block()];
}

bool RewardPath::DrawParachute(int shownToday) const {
  if (onKeyDot() || onBoxDot()) return false;
  if (CurrLevel < kFirstParachuteLevel || shownToday >= kParachutesPerDay) return false;
  if (CurrLevel == kFirstParachuteLevel && MaxLevel == kFirstParachuteLevel) return true;
  const int lastDigit = CurrLevel % 10;
  // The range is 9.01 wide and 1.5 of it wins, so roughly one try in six brings the parachute.
  return lastDigit != 6 && lastDigit != 0 && Random::Range(1.0f, 10.01f) <= 2.5f;
}
