#include "game/lobby/hub/cs_game_view.h"

#include "game/app/loader/res_loader_mgr.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"

REGISTER_COMPONENT(CsGameView);

void CsGameView::Describe(Type<CsGameView>& type) {
  type.Method("ShowMainPanel", &CsGameView::ShowMainPanel)
      .Method("showWinOrlose", &CsGameView::showWinOrlose)
      .Method("DoJobPractice", &CsGameView::DoJobPractice);
}

void CsGameView::ShowMainPanel() {
  OpenIfPresent(UIManager::isHorizontalVersion ? "UnPack/DungeonPorTrait/PracticeMainPanelHor"
                                               : "UnPack/Dungeon/PracticeMainPanelVertical");
}

void CsGameView::showWinOrlose() {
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

void CsGameView::DoJobPractice(int stageId) {
  LevelEntry::Start({.level = stageId, .type = GameType::ActualCombat, .hand = Hand::RightHand});
}
