/*
 * Holds the player's own ranking entry, the list of other entries, and the round, times and place
 * of the ranking event. Entries are converted between the plain RankData struct and its protobuf
 * form by CopyOf and Store, so callers work on copies. The player's own entry is optional:
 * InitMRankData creates or removes it, and the single-field setters work only while it exists.
 * Starting a round with SetRankActRound empties the list, so RefreshRankDatas has to come after
 * it.
 */
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"

namespace pellam {

namespace {

// The values are matched by position, so their order must follow the fields of RankData. A new
// field has to be added here and in Store.
RankData CopyOf(const data::RankData& stored) {
  return {stored.rankingsernum(), stored.country(), stored.consumetime(),
          stored.robotrefreshcount(), stored.robotid()};
}

// Overwrites each field that CopyOf reads. Both strings pass through data::WellFormed on their way
// into the message.
void Store(const RankData& entry, data::RankData& stored) {
  stored.set_rankingsernum(data::WellFormed(entry.RankingSerNum));
  stored.set_country(data::WellFormed(entry.Country));
  stored.set_consumetime(entry.ConsumeTime);
  stored.set_robotrefreshcount(entry.RobotRefreshCount);
  stored.set_robotid(entry.RobotID);
}

}  // namespace

std::optional<RankData> Player::MRankData() const {
  // Presence is tested explicitly, because reading an absent protobuf submessage yields default
  // values that would look like a real entry.
  if (!_info->has_mrankdata()) return std::nullopt;
  return CopyOf(_info->mrankdata());
}

// Passing nullopt removes the entry, after which MRankData returns nullopt and the setters below
// do nothing.
void Player::InitMRankData(const std::optional<RankData>& entry) {
  // Clearing first makes the absent case work: mutable_mrankdata creates the submessage when
  // called, so it runs only if there is something to store.
  _info->clear_mrankdata();
  if (entry) Store(*entry, *_info->mutable_mrankdata());
  SaveInfo();
}

void Player::SetRankTime(int seconds) {
  // Without this check, mutable_mrankdata would create an entry holding nothing but the time.
  if (!_info->has_mrankdata()) return;
  _info->mutable_mrankdata()->set_consumetime(seconds);
  SaveInfo();
}

void Player::SetRankCountry(const std::string& code) {
  if (!_info->has_mrankdata()) return;
  _info->mutable_mrankdata()->set_country(data::WellFormed(code));
  SaveInfo();
}

// The name is kept in the rankingsernum field, the same one RankData carries as RankingSerNum.
void Player::SetRankName(const std::string& name) {
  if (!_info->has_mrankdata()) return;
  _info->mutable_mrankdata()->set_rankingsernum(data::WellFormed(name));
  SaveInfo();
}

std::vector<RankData> Player::RankDatas() const {
  std::vector<RankData> entries;
  for (const data::RankData& stored : _info->rankdatas()) entries.push_back(CopyOf(stored));
  return entries;
}

// Replaces the whole list and keeps the given order, duplicates included. An empty vector leaves
// the list empty.
void Player::RefreshRankDatas(const std::vector<RankData>& entries) {
  _info->clear_rankdatas();
  for (const RankData& entry : entries) Store(entry, *_info->add_rankdatas());
  SaveInfo();
}

int Player::RankActRound() const { return _info->rankactround(); }

// Also discards the list, even when the round number is the same as before. The player's own entry
// is not touched.
void Player::SetRankActRound(int round) {
  _info->clear_rankdatas();
  _info->set_rankactround(round);
  SaveInfo();
}

int Player::RankingLv() const { return _info->rankinglv(); }

void Player::SetRankingLv(int level) {
  _info->set_rankinglv(level);
  SaveInfo();
}

int64_t Player::RankActRefreshTime() const { return _info->rankactrefreshtime(); }

void Player::SetRankActRefreshTime(int64_t timestamp) {
  _info->set_rankactrefreshtime(timestamp);
  SaveInfo();
}

int64_t Player::StartRankTime() const { return _info->startranktime(); }

void Player::SetStartRankTime(int64_t timestamp) {
  _info->set_startranktime(timestamp);
  SaveInfo();
}

bool Player::IsStartCurRank() const { return _info->isstartcurrank(); }

void Player::SetCurRankStartOrEnd(bool running) {
  _info->set_isstartcurrank(running);
  SaveInfo();
}

int Player::RankingOrder() const { return _info->currankoorder(); }

void Player::SetRankOrder(int place) {
  _info->set_currankoorder(place);
  SaveInfo();
}

}  // namespace pellam
