/*
 * Manages what the player earns and spends: health, currencies, level rewards, level keys,
 * treasures and level items. Setters write an absolute value to _info and save, while the Change
 * methods add a signed amount and go through the matching setter. Dollar changes therefore reach
 * dollarsChanged on either path. Per-level and per-item counts are stored as map entries keyed by
 * id.
 */
#include <algorithm>

#include "game/data/profile/player.h"
#include "game/data/save/entries.h"

namespace pellam {

int Player::hp() const { return _info->hp(); }

void Player::SetHp(int value) {
  _info->set_hp(value);
  SaveInfo();
}

int Player::coins() const { return _info->coins(); }

void Player::SetCoins(int value) {
  _info->set_coins(value);
  SaveInfo();
}

bool Player::CoinsConverted() const { return _info->coinsconverted(); }

// One-way switch: it takes no argument and can only turn the flag on.
void Player::SetCoinsConverted() {
  _info->set_coinsconverted(true);
  SaveInfo();
}

int Player::dollars() const { return _info->dollars(); }

// Stores at least 0, then reports the difference once the new balance is in place, so a listener
// that reads dollars() sees the updated amount.
void Player::SetDollars(int value, std::string_view cause) {
  // Taken before the write, which would otherwise make the difference 0. Going from 100 to 130
  // gives 30. The 64-bit subtraction cannot overflow, even for values at opposite ends of the int
  // range.
  const int64_t gain = int64_t{value} - _info->dollars();
  _info->set_dollars(std::max(value, 0));
  SaveInfo();
  dollarsChanged(gain);
}

int Player::diamonds() const { return _info->diamonds(); }

void Player::SetDiamonds(int value) {
  _info->set_diamonds(value);
  SaveInfo();
}

int Player::Keys() const { return _info->keys(); }

void Player::SetKeys(int value) {
  _info->set_keys(value);
  SaveInfo();
}

// A negative amount spends. The balance stops at 0 because SetDollars limits it.
void Player::ChangeDollars(int amount, std::string_view cause) {
  SetDollars(data::Sum(dollars(), amount), cause);
}

void Player::ChangeDiamonds(int amount) { SetDiamonds(data::Sum(diamonds(), amount)); }

void Player::ChangeKeys(int amount) { SetKeys(data::Sum(Keys(), amount)); }

int Player::GetLevelRewardGainCount(int level) const {
  return ValueOf(_info->levelrewards(), level);
}

void Player::SetLevelRewardGainCount(int level, int count) {
  SetValue(_info->mutable_levelrewards(), level, count);
  SaveInfo();
}

// Tests that an entry exists, not what it holds, so a level whose key was stored with target 0
// still counts as collected.
bool Player::IsGetKey(int level) const { return FindEntry(_info->levelkeys(), level) != nullptr; }

int Player::GetLevelKey(int level) const { return ValueOf(_info->levelkeys(), level); }

void Player::SetLevelKey(int level, int targetID) {
  SetValue(_info->mutable_levelkeys(), level, targetID);
  SaveInfo();
}

int Player::GetTreasureState(int treasureID) const {
  return ValueOf(_info->treasurestates(), treasureID);
}

void Player::SetTreasureState(int treasureID, int state) {
  SetValue(_info->mutable_treasurestates(), treasureID, state);
  SaveInfo();
}

int64_t Player::GetLastLottery10Time() const { return _info->lottery10time(); }

void Player::SetLottery10Time(int64_t timestamp) {
  _info->set_lottery10time(timestamp);
  SaveInfo();
}

// The three flags are separate fields numbered from 1; any other index, including 0, gives false.
bool Player::IapItem(int index) const {
  return (index == 1 && _info->iapitem1()) || (index == 2 && _info->iapitem2()) ||
         (index == 3 && _info->iapitem3());
}

int Player::GetLevelItemCountByID(int itemID) const {
  return ValueOf(_info->mylevelitems(), itemID);
}

// Adds to the current count. Ids of 0 or below are ignored and cause no save.
void Player::AddLevelItem(int itemID, int amount) {
  if (itemID <= 0) return;
  SetValue(_info->mutable_mylevelitems(), itemID, data::Sum(GetLevelItemCountByID(itemID), amount));
  SaveInfo();
}

// Uses up one item: a count of 3 becomes 2, while a count of 1 removes the entry instead of
// leaving a 0 behind.
void Player::ConsumeLevelItem(int itemID) {
  if (const int count = GetLevelItemCountByID(itemID); count > 1) {
    SetValue(_info->mutable_mylevelitems(), itemID, count - 1);
  } else {
    RemoveEntry(_info->mutable_mylevelitems(), itemID);
  }
  SaveInfo();
}

}  // namespace pellam
