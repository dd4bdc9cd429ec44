/*
 * Passes one pause state on to the view, its clock, the targets and their signs, and turns a click
 * on the quit button into a notification.
 */
#include "game/battle/hud/pause_ctrl.h"

#include "game/app/app.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/view/shoot_view.h"
#include "game/targets/manager/target_manager.h"

REGISTER_COMPONENT(PauseManager);
REGISTER_COMPONENT(PauseCtrl);

void PauseCtrl::Describe(Type<PauseCtrl>& type) { type.Field("view", &PauseCtrl::view); }

void PauseCtrl::PauseOrStart(bool isPause) {
  // A resume with no pause before it is dropped, while a repeated pause is passed on again.
  if (!isPause && !Pause) return;
  Pause = isPause;
  view->OnPause(isPause);
  view->HoldClock(isPause);
  view->targetMgr->OnPauseOrStart(view->targetMgr->curRound(), isPause ? 0 : 1);
  view->targetStateContrlUI->OnPauseOrStart(isPause);
}

void PauseManager::Start() { GetComponent<Button>()->onClick.Add(Bind(&PauseManager::QuitGame)); }

void PauseManager::QuitGame() { Notify("quit"); }
