#include "game/data/local/player_proxy.h"

#include "game/app/tasks/async_task.h"
#include "game/data/local/data_core.h"
#include "game/services/pyx_ext.h"

namespace Orv::Data {

PlayerProxy& PlayerProxy::instance() { return DataCore::Instance().getNetworkProxy<PlayerProxy>(); }

PlayerProxy::PlayerProxy(const LocalIOManager& store)
    : local(std::make_shared<LocalUserManager>(store)),
      uData(local->load()),
      _param{.hand = LocalUser::hand},
      _backup(LocalUserCmp::CheapCopy(uData.user)) {
  for (const MedalData& medal : uData.user.levelMedal) levelMedalHelper[medal.ID] = medal;
}

void PlayerProxy::create(int arm, int bow, int crosshair, int arrow, int field, Hand whichhand,
                         GameMode gmode, GameType gType, bool isRankLv, int dungonCellIndex) {
  _param = {arm, bow, crosshair, arrow, field, whichhand, gmode, gType, dungonCellIndex, isRankLv};
}

ShootPhase PlayerProxy::getMedal(int levelID) const {
  return levelMedalHelper.ValueOr(levelID).phase();
}

bool PlayerProxy::RaiseMedal(int levelID, ShootPhase medal) {
  const MedalData won{levelID, static_cast<int16_t>(medal)};
  const MedalData* held = levelMedalHelper.Find(levelID);
  if (held && held->Medal >= won.Medal) return false;
  levelMedalHelper[levelID] = won;
  return true;
}

void PlayerProxy::changeParam(GameType type) {
  const ShootPhase phase = std::exchange(_sParam.phase, ShootPhase::None);
  if (_sParam.winLose != WinOrLose::Win) return;

  const int level = _param.choosenFieldID;
  const bool campaign = type == GameType::TargetPractice;
  const bool newLevel = campaign && level > maxlevel();
  if (newLevel) {
    SetMaxlevel(level);
    pellam::PyxExt::LogLevel(level);
  }
  const bool newMedal = RaiseMedal(level, campaign ? phase : ShootPhase::None);
  if (newLevel || newMedal) {
    MarkUnsaved();
    WriteUnsaved({});
  }
}

void PlayerProxy::asyncSave(std::function<void()> jobDone) {
  if (!LocalUserCmp::Compare(_backup, uData.user)) MarkUnsaved();
  if (local->HasPending()) {
    WriteUnsaved(std::move(jobDone));
  } else if (jobDone) {
    jobDone();
  }
}

void PlayerProxy::MarkUnsaved() {
  uData.user.levelMedal = levelMedalHelper.values();
  local->SetPending(uData);
  _backup = LocalUserCmp::CheapCopy(uData.user);
}

void PlayerProxy::WriteUnsaved(std::function<void()> jobDone) {
  const auto job = [manager = local, jobDone = std::move(jobDone)] {
    manager->save();
    if (jobDone) jobDone();
  };
  // The worker refuses while it is busy. One slow frame is better than a lost win.
  if (!Util::AsyncTask::Instance().RunAsync(job)) job();
}

}  // namespace Orv::Data
