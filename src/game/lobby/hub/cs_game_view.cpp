/*
 * Opens the practice panel, starts practice stages and shows their results. An event or a direct
 * call leads through OnEnterCSLevel to a stage, while showWinOrlose loads the result screen that
 * fits the orientation and fills it once loading has finished.
 */
#include "game/lobby/hub/cs_game_view.h"

#include "engine/messaging/event_bus.h"
#include "game/app/framework/kiln_facade.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/hub/game_mediator.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"

REGISTER_COMPONENT(CsGameView);

void CsGameView::Describe(Type<CsGameView>& type) {
  type.Method("ShowMainPanel", &CsGameView::ShowMainPanel)
      .Method("showWinOrlose", &CsGameView::showWinOrlose)
      .Method("DoJobPractice", &CsGameView::DoJobPractice)
      .Method("OnLevelEnter", &CsGameView::OnLevelEnter);
}

void CsGameView::Start() {
  registerMediator(OrvCore::KilnFacade::Instance().RetrieveMediator<GameMediator>("GameMediator"));
  // The handler passes zero, so the stage comes from NextStage.
  EventBus::Add(kEnterLevelCS, Bind([this] { OnEnterCSLevel(0); }));
  ShowMainPanel();
}

// Starts one above the highest stage reached and steps down to the nearest one in the table. With
// 12 reached and a table that ends at 10, it tries 13, 12 and 11 and answers 10; zero means there
// is none.
int CsGameView::NextStage() {
  const int next = Orv::Data::PlayerProxy::instance().maxLevelPractice() + 1;
  for (int stage = next; stage > 0; --stage) {
    if (Tables().GetChallengeDataByID(kRoomStageBase + stage)) return stage;
  }
  return 0;
}

// The lobby panel's button names no stage, so it starts the next one.
void CsGameView::OnEnterCSLevel(int stageId) {
  const int stage = stageId > 0 ? stageId : NextStage();
  if (stage > 0) DoJobPractice(kRoomStageBase + stage);
}

void CsGameView::ShowMainPanel() {
  OpenIfPresent(UIManager::isHorizontalVersion ? "UnPack/DungeonPorTrait/PracticeMainPanelHor"
                                               : "UnPack/Dungeon/PracticeMainPanelVertical");
}

void CsGameView::showWinOrlose() {
  // Kept in a member because the screen loads asynchronously and loadFinished needs the result
  // later.
  mParam = Orv::Data::PlayerProxy::instance().shootParam();
  const char* path = UIManager::isHorizontalVersion ? "Unpack/DungeonPorTrait/BattleResultPanel"
                                                    : "Unpack/Dungeon/BattleResultPanelVertical";
  if (Resources::Template(path))
    Orv::Loader::ResLoaderMgr::Instance().LoadAsync(path, BindWeak(&CsGameView::loadFinished));
}

void CsGameView::loadFinished(Ref<SceneObject> panel) {
  const auto screen = Instantiate(panel)->GetComponent<RoomResultScreen>();
  screen->csView = this;
  screen->showWinOrLose(mParam);
}

void CsGameView::PlayStage(int stageId) {
  // The id is used as it is, without adding kRoomStageBase, and the right hand is set whatever the
  // last battle used.
  LevelEntry::Start({.level = stageId, .type = GameType::ActualCombat, .hand = Hand::RightHand});
}
