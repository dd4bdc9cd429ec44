/*
 * Holds the user record, a map of its medals and the result of the last battle. SetShootParam
 * leaves a result waiting; StoreWin may write its win to disk early, and changeParam then takes it
 * into the record. Writes go through Save, which adds a stored but unconsumed win by way of
 * WithWin.
 */
#include "game/data/local/player_proxy.h"

#include <algorithm>

#include "game/data/local/data_core.h"
#include "game/services/pyx_ext.h"

namespace Orv::Data {

PlayerProxy& PlayerProxy::instance() { return DataCore::Instance().getNetworkProxy<PlayerProxy>(); }

PlayerProxy::PlayerProxy(const LocalIOManager& store)
    : local(store), _param{.hand = LocalUser::hand} {
  std::optional<LocalUserData> stored = local.load();
  if (stored) uData = std::move(*stored);
  for (const MedalData& medal : uData.user.levelMedal) levelMedalHelper[medal.ID] = medal;
  _backup = LocalUserCmp::CheapCopy(uData.user);
  // A new player's record is written at once, so that only the first start misses the file.
  if (!stored) Save();
}

void PlayerProxy::create(int arm, int bow, int crosshair, int arrow, int field, Hand whichhand,
                         GameMode gmode, GameType gType, bool isRankLv, int dungonCellIndex) {
  // Filled by position: the struct has the cell index before isRankLv, the reverse of the
  // parameters.
  _param = {arm, bow, crosshair, arrow, field, whichhand, gmode, gType, dungonCellIndex, isRankLv};
}

ShootPhase PlayerProxy::getMedal(int levelID) const {
  return levelMedalHelper.ValueOr(levelID).phase();
}

bool PlayerProxy::RaiseMedal(int levelID, ShootPhase medal) {
  const MedalData won{levelID, static_cast<int16_t>(medal)};
  const MedalData* held = levelMedalHelper.Find(levelID);
  // A level without an entry gets one even for None, which counts as a change. Winning room level
  // 18003 thus answers true once, then false.
  if (held && held->Medal >= won.Medal) return false;
  levelMedalHelper[levelID] = won;
  return true;
}

void PlayerProxy::changeParam(GameType type) {
  // Clearing both first means that nothing waits any more, and that the Save below writes the
  // record without WithWin adding to it.
  const ShootPhase phase = std::exchange(_sParam.phase, ShootPhase::None);
  winStored = false;
  if (_sParam.winLose != WinOrLose::Win) return;

  const int level = _param.choosenFieldID;
  const bool campaign = type == GameType::TargetPractice;
  const bool newLevel = campaign && level > maxlevel();
  if (newLevel) {
    SetMaxlevel(level);
    pellam::PyxExt::LogLevel(level);
  }
  const bool newMedal = RaiseMedal(level, campaign ? phase : ShootPhase::None);
  // Level 18003 is stage 3.
  const int stage = level - kRoomStageBase;
  const bool newStage = type == GameType::ActualCombat && stage > maxLevelPractice();
  if (newStage) SetMaxLevelPractice(stage);
  if (newLevel || newMedal || newStage) Save();
}

void PlayerProxy::StoreWin() {
  if (_sParam.phase == ShootPhase::None || _sParam.winLose != WinOrLose::Win || winStored) return;
  // Set before Save, because WithWin adds the win only when this is true.
  winStored = true;
  Save();
}

// Works on a copy, so maxlevel() and the medals keep their old values until changeParam, which can
// still tell that the level is new.
LocalUserData PlayerProxy::WithWin(LocalUserData data) const {
  data.user.levelMedal = levelMedalHelper.values();
  if (!winStored) return data;
  const int level = _param.choosenFieldID;
  if (_param.gameType != GameType::TargetPractice) {
    // The same empty entry that changeParam makes through RaiseMedal for a room battle.
    if (!levelMedalHelper.Find(level)) data.user.levelMedal.push_back({level, 0});
    data.user.levelPractice = std::max(data.user.levelPractice, level - kRoomStageBase);
    return data;
  }
  data.user.level = std::max(data.user.level, level);
  const auto medal = static_cast<int16_t>(_sParam.phase);
  const auto held = std::ranges::find(data.user.levelMedal, level, &MedalData::ID);
  if (held == data.user.levelMedal.end()) {
    data.user.levelMedal.push_back({level, medal});
  } else {
    held->Medal = std::max(held->Medal, medal);
  }
  return data;
}

void PlayerProxy::asyncSave(std::function<void()> jobDone) {
  if (!LocalUserCmp::Compare(_backup, uData.user)) Save();
  if (jobDone) jobDone();
}

void PlayerProxy::Save() {
  uData.user.levelMedal = levelMedalHelper.values();
  local.save(WithWin(uData));
  // Taken from uData and not from what was written, so a waiting win does not count as a change in
  // asyncSave.
  _backup = LocalUserCmp::CheapCopy(uData.user);
}

}  // namespace Orv::Data
