// The end of a battle: its grade, its record and the way back to the lobby.

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/app/tasks/rig_async_task.h"
#include "game/battle/flow/grading.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/hub/game_view.h"
#include "game/modes/mode_contracts.h"
#include "game/modes/tasks/task_manager.h"
#include "game/rewards/resurrection_panel.h"
#include "game/services/ads/ad_manager.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"

using Orv::Data::PlayerProxy;
using Orv::Data::PlayerShootParam;
using Orv::Data::ShootPhase;
using pellam::LevelResultType;

namespace {

constexpr float kRoomEndSeconds = 3;

// The comparison with Gold needs ShootPhase to list its grades in rising order, so that a crown
// counts as a star pass too.
void ReportPassed(int levelID, ShootPhase grade) {
  using Condition = TaskManager::TaskConditionType;
  TaskManager& tasks = TaskManager::Instance();
  tasks.UpdateTaskPrograss(Condition::PassLevel, levelID);
  tasks.UpdateTaskPrograss(Condition::PassAnyLevel);
  if (grade == ShootPhase::Crown) tasks.UpdateTaskPrograss(Condition::CrownPassLevel, levelID);
  if (grade >= ShootPhase::Gold) tasks.UpdateTaskPrograss(Condition::StarPassLevel, levelID);
}

// Writes the phase to both places, so that forBGPhase matches the result just stored. FailAction
// stores its result without this and leaves forBGPhase as it was.
void StoreGraded(const PlayerShootParam& result) {
  PlayerProxy::instance().SetShootParam(result);
  PlayerProxy::instance().forBGPhase = result.phase;
}

}  // namespace

// The gate that all three endings pass. It answers false once one of them has been decided, and
// otherwise halts shooting, timer and alarm. It does not mark the battle as ended itself: the
// caller must set mIsBottleMatch or s_isFail right afterwards, or a second ending would get
// through. isMatchEnd is left out of the test on purpose of order: Settle sets it before MatchEnd
// runs, and testing it here would block that call.
bool ShootMediator::StopBattle() {
  if (mIsBottleMatch || s_isFail) return false;
  isMatch = true;
  if (baseView->shooter) baseView->shooter->isStopShoot = true;
  // Room battles have no ShootView, and so neither this timer nor this revive panel.
  if (view) {
    view->timerEnable = false;
    view->mResurrectPanel->object()->SetActive(false);
  }
  StopSound(Tarsk::GlobalConstans::Loud_Beepy_Alarm);
  BattleDataSource::Send(Tarsk::GlobalConstans::UIMessageContent::CloseDANGERActive);
  EventBus::Broadcast(kPause);
  return true;
}

// Takes one of three paths: a room counts as won and is left after a pause, an untimed dungeon or
// ranking level leaves the rest to the view, and the others are graded, stored and reported here.
void ShootMediator::MatchEnd() {
  if (!StopBattle()) return;
  mIsBottleMatch = true;
  BattleDataSource::CloseBattleUI();
  const Action<> gameOver = BindWeak(&ShootMediator::OnGameOver);

  if (gameType != GameType::TargetPractice) {
    StoreGraded({.phase = ShootPhase::Silver,
                 .killEnemeys = CurPlayer->kill,
                 .headShot = CurPlayer->headShot,
                 .residueHp = CurPlayer->curHp,
                 .currlevel = challenge->ID});
    pellam::Game::DelayedCall(gameOver, kRoomEndSeconds);
    return ReportLevelEnd(true);
  }
  if (!isTimed() && (DungonManager::IsDungon || RankingManager::IsRanking)) {
    // The view gets the verdict and the way out, and calls gameOver in its own time; no graded
    // result is stored on this path.
    const bool passed = CurPlayer->curScore() >= TargetScore();
    return DungonManager::IsDungon ? view->OnDungonQuit(passed, gameOver)
                                   : view->OnRankingQuit(passed, gameOver);
  }

  // Grading comes first because it also sets levelResultType, which ReportLevelEnd logs at the
  // end.
  const PlayerShootParam result = ResultSoFar(GradeAndReport(), true);
  StoreGraded(result);
  // Cleared only now, since ResultSoFar has just copied the rate into the result.
  useGoldItemRate = 0;
  if (result.phase == ShootPhase::Fail) {
    view->OnFail(BindWeak(&ShootMediator::OnFailToQuit));
  } else {
    view->QuitBattleAni(result, gameOver);
  }
  ReportLevelEnd(result.phase != ShootPhase::Fail);
}

ShootPhase ShootMediator::GradeAndReport() {
  // A timed level is judged by what was collected, not by score: one currency is enough for Gold.
  // Tasks and levelResultType stay untouched.
  if (isTimed()) return acquireCurrency.empty() ? ShootPhase::Fail : ShootPhase::Gold;
  const ShootPhase grade = GradeOf(CurPlayer->curScore(), challenge->Condition);
  // On a failure, 10 of 10 arrows used gives NoBullet. With 7 of 10 used, a reason that was set
  // earlier is kept, and NoAnimal fills in only for None.
  LevelResultType& reason = BattleDataSource::Instance().levelResultType;
  if (grade != ShootPhase::Fail) {
    ReportPassed(challenge->ID, grade);
    reason = LevelResultType::Success;
  } else if (CurPlayer->curArrow() >= CurPlayer->initedArrowCnt) {
    reason = LevelResultType::NoBullet;
  } else if (reason == LevelResultType::None) {
    reason = LevelResultType::NoAnimal;
  }
  return grade;
}

// With thresholds, the challenge must list at least three, or at() throws; without them the list
// is not read and the three scores are 0.
PlayerShootParam ShootMediator::ResultSoFar(ShootPhase grade, bool withThresholds) const {
  const auto threshold = [&](int index) {
    return withThresholds ? challenge->Condition.at(index) : 0;
  };
  return {
      .score = CurPlayer->curScore(),
      .arrowed = CurPlayer->curArrow(),
      .winLose = grade == ShootPhase::Fail ? Orv::Data::WinOrLose::Lose : Orv::Data::WinOrLose::Win,
      .phase = grade,
      .GoldScore = threshold(2),
      .SilverScore = threshold(1),
      .CopperScore = threshold(0),
      .residueBullets = BulletsLeftToPay(CurPlayer->initedArrowCnt, CurPlayer->curArrow()),
      .combo = CurPlayer->combo,
      .getCurrencies = acquireCurrency,
      .targetId = CurPlayer->keyTargetId,
      .dropKey = CurPlayer->dropKey,
      .goldItemRate = useGoldItemRate};
}

void ShootMediator::FailAction() {
  // ended() also covers isMatchEnd, so a battle that is already being settled cannot turn into a
  // failure. StopBattle() alone would let it through.
  if (ended() || !StopBattle()) return;
  s_isFail = true;
  PlayerProxy::instance().SetShootParam(ResultSoFar(ShootPhase::Fail, false));
  // ScreenFragmentation() runs at once, as the argument, and its result is the delay before the
  // failure panel opens. s_isFail is already set, so no other ending slips in meanwhile.
  pellam::Game::DelayedCall(BindWeak([this] {
                              BattleDataSource::CloseBattleUI();
                              view->OnFail(BindWeak(&ShootMediator::OnFailToQuit));
                            }),
                            view->ScreenFragmentation());
  ReportLevelEnd(false);
}

void ShootMediator::HitObstcleGameOver() {
  if (!StopBattle()) return;
  mIsBottleMatch = true;
  PlayerShootParam result = ResultSoFar(ShootPhase::Fail, true);
  // ResultSoFar has copied the dropped key and the gold rate; this ending gives both up, so they
  // are blanked before the result is stored.
  result.targetId = result.goldItemRate = 0;
  result.dropKey = false;
  StoreGraded(result);
  pellam::AdManager::instance->TryPlayInterstitialAd({}, pellam::InterstitialAdType::LEVEL_END);
  OnGameOver();
}

void ShootMediator::ReportLevelEnd(bool success) {
  using namespace Tarsk::GlobalConstans;
  GlobalDataSource& global = GlobalDataSource::Instance();
  // Reads and clears the flag in one step, so that the upload happens once and later levels skip
  // it.
  if (std::exchange(global.UpdateRecordLevelData, false))
    global.UploadUserData(success ? recordWin : recordFail);
  // Looks for the boss through the view's target manager, so it must run while the battle scene
  // still exists.
  pellam::PyxExt::LogLevelEnd(GlobalDataSource::currentLevelID(), success,
                              baseView->targetMgr->FindBossTarget() != nullptr,
                              BattleDataSource::Instance().levelResultType, CurPlayer->curArrow());
}

void ShootMediator::OnGameOver() {
  // Leave ignores repeated calls, so the tweens are spared as well once a way out is under way.
  if (!leaving) Tween::KillAll();
  Leave({});
}

void ShootMediator::OnFailToQuit() {
  if (!leaving) Tween::KillAll();
  // The lobby plays its entrance when it believes that it follows the title screen.
  Leave([](std::string) { Global::preScene = SceneName::SplashScene; });
}

void ShootMediator::OnReplay(Action<std::string> dojob) {
  Leave(std::move(dojob));
  GameView::IsOpenWindEnter = ShootView::IsOpenWindScrene;
}

void ShootMediator::Leave(Action<std::string> dojob) {
  // The first way out wins; a later call returns here and its dojob is dropped.
  if (std::exchange(leaving, true)) return;
  mIsBottleMatch = isMatch = true;
  Orv::Util::RigAsyncTask::addCoroutine(QuitTask(std::move(dojob)));
}

Task ShootMediator::QuitTask(Action<std::string> dojob) {
  // The clean-up is asked again every second until it answers true, so it must bear being called
  // repeatedly.
  while (!doQuitWork()) {
    if (!alive()) co_return;
    co_await Seconds(1);
  }
  StaticObjectManager::safeReuse();
  EndModeBattle();
  Orv::Loader::ResLoaderMgr::LoadSceneAsync(SceneName::GameScene, Orv::Loader::ResCacheMode::Prefab,
                                            {}, dojob);
}
