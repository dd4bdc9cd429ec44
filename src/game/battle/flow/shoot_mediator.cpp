/*
 * Builds the referee of one battle, starts its loading and answers what the other pieces ask about
 * it. The constructor creates the player state, ties itself to the view on its object and
 * publishes its callbacks in the shared battle data. Loading waits for "sready": OnInit then gives
 * the view its table rows, and OnSceneLoadFinished sets the number of rounds when the view reports
 * back. view and practiceView are casts of the same baseView, so a report meant for one kind of
 * panel tests its pointer first and is otherwise dropped.
 */
#include "game/battle/flow/shoot_mediator.h"
#include "game/modes/rooms/practice_shoot_view.h"

#include "game/app/framework/mediator_plug.h"
#include "game/app/global_data_source.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/creatures/rooms/battle_room_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/rewards/draw/reward_random_info.h"

using Orv::Data::PlayerProxy;

namespace {

// Keeps room levels apart from target practice in the start log: room level 5 is logged as 20005.
constexpr int kRoomLevelOffset = 20000;
constexpr int kLastReportedNewLevel = 3;

// Each new mediator overwrites this, so current() answers with the latest one.
Ref<ShootMediator> running;

// The dungeon's gun of the level's type, a room battle's machine gun, or the weapon in use.
int WeaponFor(int levelId, GameType gameType) {
  const Row<pellam::LevelDefine> level = Tables().GetLevelByID(levelId);
  // The dungeon flag is tested before the game type, so it decides the weapon whatever the type
  // is.
  if (DungonManager::IsDungon) return Profile().GetDungonUsedWeapon(level->fittedWeapon);
  if (gameType != GameType::TargetPractice) return UIManager::RoomBattleGun();
  return Profile().GetWeaponInUse(level->fittedWeapon);
}

int ShotsFromMate() {
  const auto mate =
      UIManager::GetGameMateBySkillType(static_cast<int>(Global::MateSkillType::AddShootTimes));
  return mate ? math::ToInt(mate->skillResult) : 0;
}

}  // namespace

REGISTER_MEDIATOR(Shoot, ShootMediator);

ShootMediator::ShootMediator(std::string mediatorName, Ref<SceneObject> viewComponent)
    : Mediator(std::move(mediatorName), std::move(viewComponent)) {
  const Orv::Data::PlayerParameter param = PlayerProxy::instance().param();
  // The chosen field needs a challenge row, since its ID is read just below to find the level and
  // the weapon.
  challenge = Tables().GetChallengeDataByID(param.choosenFieldID);
  gameType = param.gameType;
  CurPlayer = PlayerInfo::CreateSimulate(param, challenge, gameType,
                                         WeaponFor(challenge->ID, gameType), ShotsFromMate());
  isMatch = false;
  running = this;

  // The view object must carry a BaseShootView; it is used from here on without a test.
  baseView = viewObject()->GetComponent<BaseShootView>();
  baseView->RegPlugin(this, BindWeak(&ShootMediator::RoundFinish));
  view = baseView.As<ShootView>();
  practiceView = baseView.As<PracticeShootView>();
  if (view) view->OnElapsedTimeUpdate = BindWeak(&ShootMediator::OnElapsedTimeUpdate);

  BattleDataSource& battle = BattleDataSource::Instance();
  battle.curPlayer = CurPlayer;
  battle.matchEnd = BindWeak(&ShootMediator::MatchEnd);
  // What a lost or abandoned battle has left behind must not settle this one.
  battle.settlementBullet = nullptr;
  battle.ClearBossRewardData();
}

Ref<ShootMediator> ShootMediator::current() { return running; }

void ShootMediator::OnRemove() { doQuitWork = nullptr; }

std::vector<std::string> ShootMediator::ListNotificationInterests() const {
  return {"sready", "free"};
}

void ShootMediator::HandleNotification(const Notification& notification) {
  if (notification.name == "sready") OnInit();
  if (notification.name == "free") {
    // The player has walked out, so nothing that is still under way may end the battle.
    mIsBottleMatch = isMatch = true;
    // The answer is ignored here, whereas QuitTask repeats the call until it is true.
    doQuitWork();
  }
}

Row<pellam::LevelDefine> ShootMediator::level() const {
  // A challenge and its level share one ID, so the level's row is found through the challenge.
  return Tables().GetLevelByID(challenge->ID);
}

Ref<PlayerInfo> ShootMediator::player() const { return CurPlayer.ref(); }

Ref<Shooter> ShootMediator::hunter() const { return baseView ? baseView->shooter : nullptr; }

bool ShootMediator::shotInFlight() const {
  const Ref<Shooter> shooter = hunter();
  return shooter && shooter->bulletFlying;
}

Ref<SceneObject> ShootMediator::targetRoot() const {
  return baseView ? baseView->transTarget : nullptr;
}

Ref<LifebarManager> ShootMediator::lifeBars() const {
  return baseView ? baseView->lifeBarManager : nullptr;
}

void ShootMediator::OnDropKey(int targetId, Vec3 hitPoint) {
  if (view) view->OnDropKey(targetId, hitPoint);
}

void ShootMediator::ShowCurrentScore() {
  if (view) view->ShowCurrent(CurPlayer.ref());
}

void ShootMediator::OnHeadShot() {
  if (practiceView) practiceView->OnHeadShot();
}

bool ShootMediator::playsGuide(int level) const { return UIManager::ExecuteGuideAni(level); }

bool ShootMediator::drawsWeaponFirst(int level) const {
  return RewardRandomInfo::CheckReward(level) == LotteryResults::RewardWeapon;
}

bool ShootMediator::isTimed() const {
  return challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time);
}

// StartLoad gets OnSceneLoadFinished as its `finished`, so MaxRound is not known until the view
// has loaded. The rest of this method does not wait for that.
void ShootMediator::OnInit() {
  const auto field = Tables().GetFieldDataByID(challenge->ID);
  baseView->StartLoad(BindWeak(&ShootMediator::OnSceneLoadFinished), challenge, field,
                      Tables().GetFieldShapeDataByID(field->FieldShapeID));

  BattleDataSource& battle = BattleDataSource::Instance();
  const int maxLevel = PlayerProxy::instance().maxlevel();
  if (gameType == GameType::TargetPractice) {
    pellam::PyxExt::LogLevelStart(challenge->ID);
    // A level is new when it lies above the highest one recorded: with maxLevel 4, level 5 is new
    // and level 4 is a replay.
    battle.IsNewLevel = maxLevel < challenge->ID;
    if (battle.IsNewLevel && challenge->ID <= kLastReportedNewLevel) {
      pellam::PyxExt::LogLevelUI(pellam::PyxExt::LevelUIStep::levelStart, challenge->ID);
    }
  } else {
    pellam::PyxExt::LogLevelStart(challenge->ID + kRoomLevelOffset);
  }
  battle.activeLevelItemID = battle.wantBuyLevelItemID = 0;

  GlobalDataSource& global = GlobalDataSource::Instance();
  // Set while no level is recorded yet. ReportLevelEnd clears the flag and uploads the outcome of
  // that battle, won or lost.
  global.UpdateRecordLevelData = maxLevel == 0;
  if (maxLevel == 0) global.RecordLevelDataBeginTime = Time::real();
}

void ShootMediator::OnSceneLoadFinished() {
  if (gameType != GameType::TargetPractice) return ResetMaxRound();
  CurPlayer->curRound = 0;
  // Both fields are written together and should stay equal: AdvanceRound compares curRound, which
  // starts at 0, with MaxRound.
  CurPlayer->maxRoundIndex = MaxRound = baseView->GetMaxRound(challenge->ID);
}

// Room battles take their last round from the room manager instead of the panel, and start again
// at round 0.
void ShootMediator::ResetMaxRound() {
  CurPlayer->curRound = 0;
  CurPlayer->maxRoundIndex = MaxRound = BattleRoomManager::Instance().GetMaxRound();
}
