/*
 * Draws the target rows for a level, reads the text that assigns targets to rounds, and deals out
 * routes. The draws join fixed lists with weighted picks, add the boss by chance, and use tables
 * and the player's progress without changing them. A RouteDealer does keep state: it marks the
 * routes it has given away, so one dealer has to serve all the targets that share them.
 */
#include "game/targets/manager/level_roster.h"

#include <numeric>

#include "game/app/global_constans.h"
#include "game/app/global_data_source.h"
#include "game/battle/state/mode_flags.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"

namespace {

constexpr int kAnyRouteType = -1;

bool BossComesOut(const pellam::LevelDefine& level) {
  // A rate or a boss ID below 1 means that the level has no boss.
  if (level.bossBeastRate < 1 || level.bossBeast < 1) return false;
  const auto medal = Orv::Data::PlayerProxy::instance().getMedal(Global::currLevel());
  // Once the level has a medal above Fail, its own rate no longer sets the odds; the common
  // probability does.
  if (medal > Orv::Data::ShootPhase::Fail) {
    return GlobalDataSource::Instance().GetBossIDByRate(
               Tarsk::GlobalConstans::bossShowProbability) != 0;
  }
  return Random::Range(0, 100) <= level.bossBeastRate;
}

void Append(std::vector<int>& ids, const std::vector<int>& more) {
  ids.insert(ids.end(), more.begin(), more.end());
}

}  // namespace

OrderedMap<int, int> RoundTarget::GetRoundTargetDict(std::string_view roundTargetIds) {
  OrderedMap<int, int> rounds;
  int round = 0;
  // An empty group still counts as a round, so "5||7" puts 7 in round 2.
  for (const std::string& group : Split(roundTargetIds, '|')) {
    for (const std::string& piece : SplitNonEmpty(group, '&')) {
      const std::optional<int> id = ParseInt(piece);
      // emplace does not overwrite, so a repeated id keeps the round of its first place.
      if (!id || !rounds.emplace(*id, round).second) {
        Log::Error("Round table \"{0}\": \"{1}\" is repeated or no number", roundTargetIds, piece);
      }
    }
    ++round;
  }
  return rounds;
}

namespace LevelRoster {

std::vector<int> GetRandomArray(const std::vector<int>& pool, const std::vector<int>& weights,
                                int count) {
  // A pool and its weights may differ in length; what has no partner is ignored.
  const size_t size = math::Min(pool.size(), weights.size());
  const int total = std::accumulate(weights.begin(), std::next(weights.begin(), size), 0);
  std::vector<int> drawn(math::Max(count, 0));
  for (int& slot : drawn) {
    int left = Random::Range(0, total);
    for (size_t i = 0; i < size && left >= 0; ++i) {
      // With weights 3 and 1, a draw of 2 falls to -1 at the first entry and takes it, while a
      // draw of 3 falls to 0 and then to -1 at the second. An entry of weight 0 is not drawn. If
      // nothing can be picked, as from an empty pool, the slot keeps 0.
      left -= weights[i];
      if (left < 0) slot = pool[i];
    }
  }
  return drawn;
}

std::vector<int> GetAnimalArray(const pellam::LevelDefine& level) {
  std::vector<int> ids = level.assignBeast;
  // A fixed list takes the place of the draw, but the boss may still join it.
  if (ids.empty()) ids = GetRandomArray(level.beastPool, level.beastWeight, level.beastCount);
  if (BossComesOut(level)) ids.push_back(level.bossBeast);
  return ids;
}

std::vector<int> Draw(const pellam::LevelDefine& level) {
  std::vector<int> ids = GetAnimalArray(level);
  Append(ids, GetRandomArray(level.birdPool, level.birdWeight, level.birdCount));
  Append(ids, level.fakeTargetList);
  return ids;
}

int DrawFollowNum(const pellam::TargetDataDefine& boss) {
  const std::vector<int>& range = boss.BossFollowNum;
  if (range.empty() || boss.BossFollowID.empty()) return 0;
  // A single number is the count itself; two are the ends of a range.
  return range.size() == 1 ? range[0] : Random::Range(range[0], range[1]);
}

bool CheckLevelKey(int fieldID) {
  // Fields 1, 14 and 27 carry a key, while field 15 does not.
  const int digit = fieldID % 10;
  return digit == 1 || digit == 4 || digit == 7;
}

bool IsKeyTarget(const pellam::TargetDataDefine& row) {
  return Contains(row.ResourceName, "RollDroid");
}

bool IsLeftOut(const pellam::TargetDataDefine& row, int fieldID) {
  if (!CheckLevelKey(fieldID)) return false;
  // In such a ranked battle the key target is left out whether or not its key was collected.
  if (pellam::ContrastTest::IsOpenRanking() && ModeFlags::IsRanking) return IsKeyTarget(row);
  return Profile().IsGetKey(fieldID) && Profile().GetLevelKey(fieldID) == row.ID;
}

}  // namespace LevelRoster

RouteDealer::RouteDealer(const std::vector<int>& useRouteList) {
  for (const int id : useRouteList) {
    // An ID that the table does not know is dropped, so routes may end up empty even when the list
    // was not.
    if (const auto route = Tables().GetRouteByID(id)) routes.push_back({id, route->type});
  }
}

int RouteDealer::Deal(const pellam::TargetDataDefine& row) {
  if (row.FindPath != 1 || routes.empty()) return kNoRoute;
  // First an unused route of the target's own type is tried, then an unused one of any type. When
  // all are taken the first is given again: with routes 11 and 12 dealt, a third walker gets 11.
  std::optional<int> route = RandomOneValue(row.RouteType);
  if (!route) route = RandomOneValue(kAnyRouteType);
  return route.value_or(routes.front().routeID);
}

std::optional<int> RouteDealer::RandomOneValue(int wantedType) {
  const size_t start = Random::Range(0, routes.size());
  for (size_t step = 0; step < routes.size(); ++step) {
    // The search starts at random and wraps round, so it meets each route once. With three routes
    // and a start of 2, the order is 2, 0, 1.
    RouteData& route = routes[(start + step) % routes.size()];
    if (route.isUse || (wantedType != kAnyRouteType && route.routeType != wantedType)) continue;
    route.isUse = true;
    return route.routeID;
  }
  return std::nullopt;
}
