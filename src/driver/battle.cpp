// Getting into the game and into a level.

#include "driver/battle.h"

#include <iostream>

#include "driver/commands.h"
#include "driver/find.h"
#include "driver/run.h"
#include "driver/timing.h"
#include "driver/touch.h"
#include "engine/messaging/event_bus.h"
#include "engine/ui/pointer.h"
#include "game/app/input/drag_processor.h"
#include "game/app/scene_name.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/state/player_info.h"
#include "game/battle/wind/wind_manager.h"
#include "game/creatures/rooms/battle_room_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/rooms/practice_shoot_view.h"
#include "game/modes/rooms/room_hud.h"
#include "game/targets/manager/target_manager.h"

namespace driver {
namespace {

constexpr float kLongestEntrance = 60;

// Judges by what would receive a touch at the centre of the screen. With no receiver there, the
// loading view counts as gone.
bool LoadingViewShows() {
  const Ref<SceneObject> top = Ui::ReceiverAt(Screen::centre());
  return top && PlainPath(*top).starts_with("LoadingRoot");
}

void Login(const Arguments&) {
  Run& run = Run::current();
  run.Await("the login button", [] { return !!FindTappable("Login"); });
  Tap("Login");
  // Logging in can lead straight into a battle. In that case the command goes on until the
  // player's turn, while in the lobby it is done.
  run.Await("the lobby or a battle", [] { return InLobby() || BattleRuns(); });
  if (BattleRuns()) AwaitTurn();
}

void Load(const Arguments& arguments) { LoadLevel(arguments.Integer(0)); }

void Enter(const Arguments& arguments) {
  Load(arguments);
  // Load returns as soon as nothing is loading, which does not prove that a battle has begun.
  if (!BattleRuns()) throw ScriptError("the level did not start");
  AwaitTurn();
}

// The waits are virtual, so what is measured is the work alone.
void BenchLoad(const Arguments& arguments) {
  // Getting to the lobby is waited for outside the measurement, so it does not count towards
  // load_ms.
  Run::current().Await("the lobby", InLobby);
  Json report = Json::Object();
  report.Set("load_ms", math::RoundToInt(MillisecondsOf([&] { Load(arguments); })));
  std::cout << report.Dump() << std::endl;
}

Json BattleState() {
  const Ref<ShootMediator> battle = ShootMediator::current();
  // Answers an empty value when there is no battle, or when its view has no target manager yet.
  if (!battle || !battle->baseView->targetMgr) return {};
  const PlayerInfo& player = *battle->CurPlayer;
  Json state = Json::Object();
  state.Set("level", player.choosenFieldID);
  state.Set("score", player.curScore());
  // The count can go below 0, and is reported as 0 then.
  state.Set("bulletsLeft", std::max(0, player.bulletsLeft()));
  state.Set("targetsAlive",
            static_cast<int>(battle->baseView->targetMgr->foundRealTarget(player.curRound).size()));
  state.Set("round", player.curRound);
  // The fields in this block exist only when the view is a PracticeShootView, so a script cannot
  // expect "hp" or "room" in other battles.
  if (const auto room = battle->baseView.As<PracticeShootView>()) {
    state.Set("hp", player.curHp);
    state.Set("weapon", player.weapon()->id);
    state.Set("clip", player.bulletsInClip);
    state.Set("lifeBar", room->lifeBar() ? room->lifeBar()->shown() : 0);
    state.Set("paused", room->isPaused());
    state.Set("timeScale", Time::scale());
    state.Set("room", BattleRoomManager::Instance().curRoomIndex());
    state.Set("rooms", static_cast<int>(BattleRoomManager::Instance().roomList().size()));
    state.Set("darkness", room->darkness());
  }
  state.Set("ended", battle->ended());
  state.Set("grade", std::string(EnumName(Orv::Data::PlayerProxy::instance().shootParam().phase)));
  state.Set("wind", WindManager::Instance().getActivatedWind().length());
  return state;
}

void AwaitTurnCommand(const Arguments&) { AwaitTurn(); }

}  // namespace

REGISTER_COMMAND("login", Login);
REGISTER_COMMAND("load", Load);
REGISTER_COMMAND("bench-load", BenchLoad);
REGISTER_COMMAND("enter", Enter);
REGISTER_COMMAND("await-turn", AwaitTurnCommand);
REGISTER_STATE("battle", BattleState);

// A ShootMediator can still be current after its battle has ended or while things load, so finding
// one is not enough.
bool BattleRuns() {
  const Ref<ShootMediator> battle = ShootMediator::current();
  return battle && !battle->ended() && !StaticObjectManager::isLoading();
}

bool CanShoot() {
  // BattleRuns has to come first: it establishes that there is a current mediator, which the lines
  // below dereference. A stopped or covered game would not take the touch as aiming.
  if (!BattleRuns() || Frame::standstill() || Time::scale() == 0 || Ui::Covers(Screen::centre()))
    return false;
  const BaseShootView& view = *ShootMediator::current()->baseView;
  const Shooter& shooter = *view.shooter;
  // Every condition must hold together. The status Loosing is let through if IsTouchScreenShoot
  // agrees, while Disable rules out a shot in either case.
  return Orv::Util::DragProcessor::IsActivated && shooter.VisionOk() && !shooter.bulletFlying &&
         !shooter.isStopShoot && !shooter.isFillingBullet && !view.readyForRoundStart &&
         (shooter.Status() != Shooter::Shoot_Status::Loosing || shooter.IsTouchScreenShoot()) &&
         shooter.Status() != Shooter::Shoot_Status::Disable;
}

bool InLobby() {
  return Scenes::activeName() == SceneName::GameScene && !StaticObjectManager::isLoading() &&
         !LoadingViewShows();
}

void LoadLevel(int level) {
  Run& run = Run::current();
  // The level is requested by a broadcast, so the lobby has to be up before it is sent.
  run.Await("the lobby", InLobby);
  EventBus::Broadcast(kEnterLevel, level);
  // Waits for the end of loading, not for a battle; Enter checks that afterwards.
  run.Await("the level to load", [] { return !StaticObjectManager::isLoading(); });
}

void AwaitTurn() {
  constexpr char kPastTheBoss[] = "BossShowPanel/CloseBtn";
  // Three things end the wait: a shot is possible, the battle is over, or the boss panel is open
  // and needs closing.
  Run::current().Await(
      "the player's turn",
      [&] {
        // A battle that is still loading is on its way to the player's turn.
        const bool over = !BattleRuns() && !StaticObjectManager::isLoading();
        return CanShoot() || over || FindActive(kPastTheBoss);
      },
      kLongestEntrance);
  // Without the panel, either the turn has come or the battle is over, and callers that care must
  // ask BattleRuns.
  if (!BattleRuns() || !FindActive(kPastTheBoss)) return;
  Tap(kPastTheBoss);
  // Closing the panel does not yet make it the player's turn, so the wait starts afresh, with the
  // full kLongestEntrance again.
  AwaitTurn();
}

}  // namespace driver
