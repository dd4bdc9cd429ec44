/*
 * Runs the result panel of a practice battle from its buttons to its removal. Start wires replay
 * to OnPlay and the other two buttons to EnterMainPanel, which shows the map and announces that
 * the lobby is ready. Both ways destroy the panel's object, and OnDestroy then drops the stored
 * action and plays the map's entry clip. AniEventEnter and PlaySettleFx are registered by name, so
 * renaming them also affects whatever calls them by that name.
 */
#include "game/results/screen/win_or_lose_of_practice.h"

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/app/app.h"
#include "game/app/framework/kiln_facade.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/hub/cs_game_view.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/ui_manager.h"
#include "game/results/widgets/settle_fx.h"

REGISTER_COMPONENT(WinOrLoseOfPractice);

namespace {

constexpr char kMapEntryClip[] = "EnterMapViewAni";
constexpr float kMapEntrySpeed = 0.7f;

}  // namespace

void WinOrLoseOfPractice::Describe(Type<WinOrLoseOfPractice>& type) {
  using Self = WinOrLoseOfPractice;
  type.Field("coinText", &Self::coinText)
      .Field("preLevel", &Self::preLevel)
      .Field("currLevel", &Self::currLevel)
      .Field("nextLevel", &Self::nextLevel)
      .Field("curLevel_fail", &Self::curLevel_fail)
      .Field("kill_coin_win", &Self::kill_coin_win)
      .Field("headShot_coin_win", &Self::headShot_coin_win)
      .Field("hp_coin_win", &Self::hp_coin_win)
      .Field("level_coin_win", &Self::level_coin_win)
      .Field("allCoins_win", &Self::allCoins_win)
      .Field("kill_coin_fail", &Self::kill_coin_fail)
      .Field("headShot_coin_fail", &Self::headShot_coin_fail)
      .Field("hp_coin_fail", &Self::hp_coin_fail)
      .Field("level_coin_fail", &Self::level_coin_fail)
      .Field("allCoins_fail", &Self::allCoins_fail)
      .Field("failPanel", &Self::failPanel)
      .Field("btn_replay", &Self::btn_replay)
      .Field("btn_next", &Self::btn_next)
      .Field("btn_main_fail", &Self::btn_main_fail)
      .Field("goFx", &Self::goFx)
      .Method("AniEventEnter", &Self::AniEventEnter)
      .Method("PlaySettleFx", &Self::PlaySettleFx);
}

void WinOrLoseOfPractice::OnCreate() { mAnimation = GetComponent<Animation>(); }

void WinOrLoseOfPractice::Start() {
  if (const auto canvas = GetComponent<Canvas>()) canvas->camera = Camera::main();
  btn_replay->onClick.Add(Bind(&WinOrLoseOfPractice::OnPlay));
  btn_next->onClick.Add(Bind(&WinOrLoseOfPractice::EnterMainPanel));
  btn_main_fail->onClick.Add(Bind(&WinOrLoseOfPractice::EnterMainPanel));
}

void WinOrLoseOfPractice::showWinOrLose(const Orv::Data::PlayerShootParam& param,
                                        Action<> tryMore) {
  DoJob = std::move(tryMore);
}

// The room battle that was just played, once more.
void WinOrLoseOfPractice::OnPlay() {
  const auto& battle = Orv::Data::PlayerProxy::instance().param();
  // After a room battle the chosen field is already a full stage number. Otherwise the next stage
  // is an offset, so an offset of 3 gives kRoomStageBase + 3.
  const bool roomBattle = battle.gameType == GameType::ActualCombat;
  const int stage = roomBattle ? battle.choosenFieldID : kRoomStageBase + CsGameView::NextStage();
  // An offset of zero or less names no stage, so the panel stays open and nothing starts.
  if (stage <= kRoomStageBase) return;
  // The stage is held in a local by now, so starting it needs nothing from the destroyed panel.
  DestroyNow(object());
  CsGameView::PlayStage(stage);
}

Ref<SceneObject> WinOrLoseOfPractice::MapOf() const {
  // The opener's view is preferred, and the scene is searched only without it. The map is taken to
  // be the lobby's first child, so the order of the children matters. The answer is empty when
  // there is no lobby or it has no children, and callers must check for that.
  const Ref<GameView> lobby = view ? view : Scenes::FindComponent<GameView>();
  if (!lobby || lobby->object()->childCount() == 0) return {};
  return lobby->object()->Child(0);
}

void WinOrLoseOfPractice::EnterMainPanel() {
  if (const Ref<SceneObject> map = MapOf()) map->SetActive(true);
  DestroyNow(object());
  SettleFx::DestroyPair(go_fx_left, go_fx_right);
  Notify(OrvCore::EventsEnum::LOBBY_READY);
}

void WinOrLoseOfPractice::AniEventEnter() {
  if (!UIManager::isHorizontalVersion) PlaySound("UI_TURN_OUT");
}

void WinOrLoseOfPractice::PlaySettleFx() { SettleFx::PlayPair(goFx, go_fx_left, go_fx_right); }

void WinOrLoseOfPractice::OnDestroy() {
  // Replay does not remove the bursts itself, so they have to go here too.
  SettleFx::DestroyPair(go_fx_left, go_fx_right);
  DoJob = nullptr;
  const Ref<SceneObject> map = MapOf();
  if (!map) return;
  if (const Ref<Animation> entry = map->GetComponent<Animation>()) {
    entry->Restart(kMapEntryClip);
    entry->SetSpeed(kMapEntryClip, kMapEntrySpeed);
  }
}
