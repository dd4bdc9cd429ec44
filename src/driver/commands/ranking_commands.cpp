// Typing, and a summary of the time trial's ranking for the state.

#include <algorithm>

#include "driver/commands.h"
#include "driver/run.h"
#include "engine/input/input.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/ranking/ranking_manager.h"

namespace driver {
namespace {

// Types into the field that is being edited, as a keyboard would: "\b" takes back a character and
// "\n" ends the editing.
void TypeText(const Arguments& arguments) {
  std::string text = arguments.Rest(0);
  for (const auto& [written, key] : {std::pair{"\\b", "\b"}, std::pair{"\\n", "\n"}}) {
    for (size_t found; (found = text.find(written)) != std::string::npos;)
      text.replace(found, 2, key);
  }
  Input::Type(text);
  Run::current().Step();
}

Json RankingState() {
  const std::vector<pellam::RankData> entries = Profile().RankDatas();
  Json::Array periods;
  int refreshes = 0;
  int players = 0;
  std::vector<int> perPeriod(RankingManager::RankingPeriodCount);
  for (const pellam::RankData& entry : entries) {
    refreshes += entry.RobotRefreshCount;
    if (entry.RobotID == 0) ++players;
    const auto robot = Tables().GetRankRobotByid(entry.RobotID);
    if (robot && robot->periodNum >= 1 && robot->periodNum <= RankingManager::RankingPeriodCount)
      ++perPeriod[robot->periodNum - 1];
  }
  for (const int count : perPeriod) periods.emplace_back(count);
  Json state = Json::Object();
  state.Set("entries", static_cast<int>(entries.size()));
  state.Set("players", players);
  state.Set("refreshes", refreshes);
  state.Set("sorted", std::ranges::is_sorted(entries, {}, &pellam::RankData::ConsumeTime));
  state.Set("periods", periods);
  state.Set("curLv", RankingManager::Instance().curLv);
  state.Set("isRanking", RankingManager::IsRanking);
  return state;
}

}  // namespace
}  // namespace driver

REGISTER_COMMAND("type", driver::TypeText);
REGISTER_STATE("ranking", driver::RankingState);
