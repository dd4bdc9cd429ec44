/*
 * Passes the step on with the chosen level's number, provided that the level is 3 or lower and the
 * battle data marks it as new.
 */
#include "game/results/first_levels_log.h"

#include "game/battle/state/battle_data_source.h"
#include "game/data/local/player_proxy.h"

void LogFirstLevelsStep(pellam::PyxExt::LevelUIStep step) {
  constexpr int kLastWatchedLevel = 3;
  const int level = Orv::Data::PlayerProxy::instance().param().choosenFieldID;
  if (level <= kLastWatchedLevel && BattleDataSource::Instance().IsNewLevel) {
    pellam::PyxExt::LogLevelUI(step, level);
  }
}
