/*
 * Runs the dialog that pauses a battle or asks whether to close the game. Opening picks one of two
 * panels, and FadeIn and FadeOut then move Status along, each with a timer that ends in its
 * _Complete method; the guards read Status so that a closing dialog is not closed again. Replaying
 * and going home both pass through GiveUp, which sets abandoned, and this keeps the battle still
 * and the dialog from reopening. Update closes a panel by itself when the battle or a load has
 * overtaken it.
 */
#include "game/lobby/dialogs/quit_view.h"

#include "engine/input/input.h"
#include "engine/messaging/event_bus.h"
#include "engine/system/application.h"
#include "engine/system/save_queue.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/framework/kiln_facade.h"
#include "game/app/framework/mediator_plug.h"
#include "game/app/input/drag_processor.h"
#include "game/app/kit/step_control.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/hud/pause_ctrl.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/modes/rooms/practice_shoot_view.h"
#include "game/results/physical_contrl.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

using Orv::Data::PlayerProxy;
using pellam::LevelResultType;
using pellam::PyxExt;
using Tarsk::WorkControl::StepWorkingClass;

namespace {

constexpr char kShootInClip[] = "ShootQuitFadeIn";
constexpr char kShootOutClip[] = "ShootQuitOut";
constexpr char kGameInClip[] = "GameQuitFadeIn";
constexpr char kGameOutClip[] = "GameQuitFadeOut";
constexpr float kReplaySeconds = 0.8f;
constexpr float kPlainQuitSeconds = 0.2f;
constexpr int kLastFollowedLevel = 3;
constexpr int kQuitText = 108002;
constexpr int kLevelText = 108003;

bool InBattle() { return SceneName::isShootingScene(Scenes::activeName()); }

// Once a battle is decided, its result must be left to run: leaving would charge for it twice, or
// throw a win away.
bool IsBattleDecided() {
  const Ref<ShootMediator> battle = ShootMediator::current();
  return battle && battle->ended();
}

// Opens the dialog on "quit".
class QuitMediator : public Mediator {
 public:
  using Mediator::Mediator;

  std::vector<std::string> ListNotificationInterests() const override {
    return {OrvCore::EventsEnum::ASK_TO_QUIT};
  }
  // ASK_TO_QUIT is the one interest listed, so the notification is not examined. A second interest
  // would need a test here.
  void HandleNotification(const Notification& notification) override {
    viewObject()->GetComponent<QuitView>()->showQuit_View();
  }
};

}  // namespace

REGISTER_COMPONENT(QuitView);
REGISTER_MEDIATOR(Quit, QuitMediator);

void QuitView::Describe(Type<QuitView>& type) {
  using Self = QuitView;
  type.Field("btnClose", &Self::btnClose)
      .Field("btnResume", &Self::btnResume)
      .Field("btnCancel", &Self::btnCancel)
      .Field("btnQuit", &Self::btnQuit)
      .Field("btnContinue", &Self::btnContinue)
      .Field("btnHome", &Self::btnHome)
      .Field("txtContent", &Self::txtContent)
      .Field("m_titleLable", &Self::m_titleLable)
      .Field("unsaved", &Self::unsaved)
      .Field("children", &Self::children)
      .Field("GameQuit", &Self::GameQuit)
      .Field("ShootQuit", &Self::ShootQuit)
      .Field("aniGameQuit", &Self::aniGameQuit)
      .Field("aniShootQuit", &Self::aniShootQuit)
      .Field("animCtrl", &Self::animCtrl)
      .Field("t_FadeInOut", &Self::t_FadeInOut)
      .Method("Quit", &Self::Quit)
      .Method("Cancel", &Self::Cancel);
}

void QuitView::Start() {
  btnClose->onClick.Add(Bind(&QuitView::CanelShootQuit));
  btnResume->onClick.Add(Bind(&QuitView::CanelShootQuit));
  btnCancel->onClick.Add(Bind(&QuitView::CanelGameQuit));
  btnContinue->onClick.Add(Bind(&QuitView::Repaly));
  btnQuit->onClick.Add(Bind(&QuitView::QuitApplication));
  btnHome->onClick.Add(Bind(&QuitView::GoHome));
  txtContent->SetText(Global::isCnVersion ? "退出?" : Global::GetLanguage(kQuitText, "QUIT?"));
  for (const Ref<SceneObject>& child : children) child->SetActive(false);
}

void QuitView::Update() {
  if (Input::backPressed() && !UIManager::Navigation().isEnterShop) OnBack();
  // isClosing also holds for a dialog that is fully closed, so the checks below run only while it
  // is open or fading in. The back key comes before this, because it must work on a closed dialog.
  if (isClosing()) return;
  // Checked again each frame, since a save can fail or succeed while the question is on screen.
  if (GameQuit->activeSelf()) ShowUnsaved();
  // A shot that was in the air can decide the battle behind the dialog, and a load can finish.
  if (ShootQuit->activeSelf() && (!InBattle() || IsBattleDecided())) CanelShootQuit();
  if (GameQuit->activeSelf() && StaticObjectManager::isLoading()) CanelGameQuit();
}

// The back key opens the dialog. Over a battle it closes it again, as RESUME does; in the lobby the
// question stays until it is answered.
void QuitView::OnBack() {
  // A room battle has a pause of its own, which the back key opens and closes.
  if (const Ref<PracticeShootView> room = Scenes::FindComponent<PracticeShootView>())
    return room->OnClickPause();
  // An open lobby question fails this test and goes on to showQuit_View, which returns early
  // because the dialog is not closed.
  if (isOpenOverBattle()) return CanelShootQuit();
  showQuit_View();
}

// A save that failed holds back every later one until a try succeeds; quitting gives them up.
void QuitView::ShowUnsaved() { unsaved->SetActive(SaveQueue::status().fault != WriteFault::None); }

void QuitView::showQuit_View() {
  // Replay is offered with 2 hp but not with 1, as giving up the battle forfeits a point by
  // itself.
  btnContinue->object()->SetActive(Profile().hp() > 1);
  const bool battle = InBattle();
  // Refused while the dialog is open or still fading, once a battle has been given up, during a
  // load, and after the battle is decided.
  if (!isClosed() || abandoned || StaticObjectManager::isLoading() || (battle && IsBattleDecided()))
    return;

  m_titleLable->SetText(Format(Global::GetLanguage(kLevelText, "Level {0}"), Global::currLevel()));
  // Exactly one panel is active from here on. Update and isOpenOverBattle tell the two uses of the
  // dialog apart by it.
  ShootQuit->SetActive(battle);
  GameQuit->SetActive(!battle);
  if (battle) {
    // The battle stops before the fade begins, so nothing happens in it behind a half-shown
    // dialog.
    PauseOrStart(true);
    FadeIn(aniShootQuit, kShootInClip, aniShootQuit->Length(kShootInClip));
  } else {
    ShowUnsaved();
    FadeIn(aniGameQuit, kGameInClip, aniGameQuit->Length(kGameInClip));
  }
}

void QuitView::FadeIn(const Ref<Animation>& animation, std::string_view clip, float seconds) {
  animation->Restart(clip);
  Status = QuitStatus::FadeIn_Begin;
  // A dialog that is closed before it has paused the steps must not restart them.
  s_openInPause = true;
  fade = CallAfter(seconds, Bind(&QuitView::FadeIn_Complete));
}

void QuitView::FadeOut(const Ref<Animation>& animation, std::string_view clip, float seconds) {
  // Set back to normal first, so that no slowed or stopped time scale can hold up the fade.
  Time::SetScale(1);
  PlaySound("UI_SETTINGMISS");
  animation->Restart(clip);
  Status = QuitStatus::FadeOut_Begin;
  // A dialog closed while still fading in has its FadeIn_Complete pending, which would mark it as
  // open again in the middle of closing.
  fade.Cancel();
  fade = CallAfter(seconds, Bind(&QuitView::FadeOut_Complete));
}

void QuitView::FadeIn_Complete() {
  Status = QuitStatus::FadeIn_End;
  if (!StepWorkingClass::instance) return;
  // Read before the broadcast, which is meant to stop the steps. If canWork was true, this becomes
  // false and FadeOut_Complete sends kPlay; if the steps already stood still, they are left so.
  s_openInPause = !StepWorkingClass::instance->canWork;
  EventBus::Broadcast(kPause);
}

void QuitView::FadeOut_Complete() {
  Status = QuitStatus::FadeOut_End;
  for (const Ref<SceneObject>& child : children) child->SetActive(false);
  // A battle that has been given up stays still, so that it cannot be lost as well.
  if (abandoned) return;
  PauseOrStart(false);
  if (StepWorkingClass::instance && !s_openInPause) EventBus::Broadcast(kPlay);
}

void QuitView::PauseOrStart(bool isPause) {
  if (isPause) {
    // When the battle is already paused, view is dropped, so neither this call nor the later
    // release touches its pause control.
    view = Scenes::FindComponent<ShootView>();
    if (view && view->pauseCtrl->Pause) view = nullptr;  // An offer holds it, and will resume it.
  }
  if (view) view->pauseCtrl->PauseOrStart(isPause);
  // Forgotten after the release, so a second release does nothing.
  if (!isPause) view = nullptr;
}

void QuitView::CanelShootQuit() {
  // Does nothing on a closing or closed dialog, so the buttons, the back key and Update can all
  // call it freely.
  if (!isClosing()) FadeOut(aniShootQuit, kShootOutClip, aniShootQuit->Length(kShootOutClip));
}

void QuitView::CanelGameQuit() {
  if (!isClosing()) FadeOut(aniGameQuit, kGameOutClip, aniGameQuit->Length(kGameOutClip));
}

void QuitView::QuitApplication() {
  Time::SetScale(1);
  PlaySound("UI_BUTTON");
  Application::Quit();
}

void QuitView::Repaly() {
  const Ref<ShootMediator> battle = ShootMediator::current();
  if (isClosing() || !battle) return;
  // The level's ID is read now and handed on, while the battle is tested again when the timer
  // fires, because it may be gone by then. OnReplay receives worker as its callback, and that
  // enters the level.
  CallAfter(kReplaySeconds,
            Detached(
                [](auto battle, auto level) {
                  if (battle)
                    battle->OnReplay(
                        Detached([](auto level, const std::string&) { worker(level); }, level));
                },
                battle, battle->challenge->ID));
  GiveUp(LevelResultType::Reset, PyxExt::LevelUIStep::ClickReplay);
}

void QuitView::GoHome() {
  if (isClosing()) return;
  PlaySound("UI_BUTTON");
  GiveUp(LevelResultType::Quit, PyxExt::LevelUIStep::LevelQuit);
  StaticObjectManager::safeReuse();
  // The lobby plays its entrance as it does after the title screen.
  CallAfter(aniShootQuit->Length(kShootOutClip),
            [] { LeaveBattle([] { Global::preScene = SceneName::SplashScene; }); });
}

void QuitView::GiveUp(LevelResultType result, PyxExt::LevelUIStep step) {
  // Has to be set before the fade ends: FadeOut_Complete reads it and returns before it would
  // resume the battle.
  abandoned = Scenes::FindComponent<ShootView>();
  CanelShootQuit();
  Orv::Util::DragProcessor::IsActivated = false;
  PhysicalContrl::ForfeitPoint();
  if (const auto panels = Tarsk::UIBaseController::Instance()) panels->ExitAllController();

  // The boss is looked up while the battle is still loaded, since its targets go with the scene.
  const bool hasBoss = abandoned && abandoned->targetMgr && abandoned->targetMgr->FindBossTarget();
  PyxExt::LogLevelEnd(Global::currLevel(), false, hasBoss, result, 0);
  const int level = PlayerProxy::instance().param().choosenFieldID;
  // Only early levels entered as new are followed: a new level 3 is logged, while level 4 or a
  // repeated level 2 is not.
  if (level <= kLastFollowedLevel && BattleDataSource::Instance().IsNewLevel)
    PyxExt::LogLevelUI(step, level);
}

void QuitView::LeaveBattle(Action<> inLobby) {
  // Listeners hear of the departure while the battle still exists. The tweens are ended before the
  // load, so none goes on moving objects of the old scene.
  Notify(OrvCore::EventsEnum::LEAVE_BATTLE);
  Tween::KillAll();
  LoadScene(SceneName::GameScene, std::move(inLobby));
}

void QuitView::worker(int levelId) {
  const Orv::Data::PlayerParameter last = PlayerProxy::instance().param();
  // A ranking level ignores the cell. With cellIndex 7, a ranking entry passes 0 and raises only
  // IsRanking, while any other entry passes 7 and raises IsDungon. The modes are set before Start,
  // so they are in place when the level is entered.
  const int cell = last.isRankLv ? 0 : last.cellIndex;
  if (last.isRankLv) RankingManager::IsRanking = true;
  if (cell != 0) DungonManager::IsDungon = true;
  LevelEntry::Start({.level = levelId, .isRankLv = last.isRankLv, .dungonCellIndex = cell});
}

void QuitView::Quit() {
  if (!InBattle()) return QuitApplication();
  // A second press during the short wait must not start another departure.
  if (abandoned) return;
  PlaySound("UI_BUTTON");
  abandoned = Scenes::FindComponent<ShootView>();
  showQuitView();
  StaticObjectManager::safeReuse();
  CallAfter(kPlainQuitSeconds, [] { LeaveBattle({}); });
}

void QuitView::Cancel() {
  // Accepted only once the fade-in has finished; a press during either fade is ignored.
  if (Status == QuitStatus::FadeIn_End) FadeOut(animCtrl, Anim_Out_Name, t_FadeInOut);
}

void QuitView::showQuitView() {
  // Works as a toggle: on a dialog that is not closed, it asks for the fade-out instead.
  if (!isClosed()) return Cancel();
  ShootQuit->SetActive(InBattle());
  GameQuit->SetActive(!InBattle());
  // Turned on by hand here, because this path plays animCtrl and not the clips of the two panels.
  for (const Ref<SceneObject>& child : children) child->SetActive(true);
  FadeIn(animCtrl, Anim_Name, t_FadeInOut);
}
