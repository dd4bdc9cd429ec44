/*
 * Opens and closes the pause panel and takes the player out of the battle. Closing is handed to
 * the linked battle view, whereas quitting plays the closing clip here and calls Leave when its
 * time is up. The flag leaving blocks both buttons during that wait and is cleared by the next
 * OnPause, since the same panel serves battle after battle.
 */
#include "game/modes/rooms/pause_panel_manager.h"

#include "game/app/app.h"
#include "game/app/framework/kiln_facade.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/entry/level_entry.h"
#include "game/modes/rooms/practice_shoot_view.h"
#include "game/services/sdk/ketrova_proxy.h"

namespace {

// Both names have to match clips on mAnimation, which are played and measured by these strings.
constexpr char kOpenClip[] = "ShootQuitFadeIn";
constexpr char kCloseClip[] = "ShootQuitOut";
constexpr char kQuitCause[] = "interruption";

}  // namespace

REGISTER_COMPONENT(PausePanelManager);

void PausePanelManager::Describe(Type<PausePanelManager>& type) {
  type.Field("btnMain", &PausePanelManager::btnMain)
      .Field("btnClose", &PausePanelManager::btnClose)
      .Field("mAnimation", &PausePanelManager::mAnimation)
      .Field("goPoint", &PausePanelManager::goPoint)
      .Method("OnClickBtnMain", &PausePanelManager::OnClickBtnMain)
      .Method("OnClickClose", &PausePanelManager::OnClickClose)
      .Method("DoJob", &PausePanelManager::DoJob);
}

void PausePanelManager::OnCreate() { sCurrent = this; }

void PausePanelManager::Start() {
  btnMain->onClick.Add(Bind(&PausePanelManager::OnClickBtnMain));
  btnClose->onClick.Add(Bind(&PausePanelManager::OnClickClose));
}

// Only a room battle's view links itself here, so without one there is nothing to resume.
void PausePanelManager::OnClickClose() {
  if (leaving) return;
  if (praShootView && praShootView->isPaused()) praShootView->OnClickPause();
}

// The panel is made active before its clip starts. Without an animation it simply appears, and the
// 0 tells the caller there is nothing to wait for.
float PausePanelManager::OnPause() {
  leaving = false;
  goPoint->SetActive(true);
  if (!mAnimation) return 0;
  mAnimation->Restart(kOpenClip);
  return mAnimation->Length(kOpenClip);
}

float PausePanelManager::OnResume() {
  if (!mAnimation) {
    goPoint->SetActive(false);
    return 0;
  }
  mAnimation->Restart(kCloseClip);
  return mAnimation->Length(kCloseClip);
}

// Only the first press counts. The time scale is global, so it is back at 1 before the closing
// clip, the wait and the scene change that follow.
void PausePanelManager::OnClickBtnMain() {
  if (std::exchange(leaving, true)) return;
  Time::SetScale(1);
  const float seconds = OnResume();
  StaticObjectManager::safeReuse();
  Tween::DelayedCall(seconds, Bind(&PausePanelManager::Leave));
}

// The view is unlinked first, so a late press on the close button finds nothing to resume. Tweens
// are killed before the load is requested, so the sweep cannot catch any that the load starts.
// Quitting is logged as a failed mission with its own cause.
void PausePanelManager::Leave() {
  praShootView = {};
  Notify(OrvCore::EventsEnum::LEAVE_BATTLE);
  Tween::KillAll();
  LoadScene(SceneName::GameScene, Detached([] { Global::preScene = SceneName::SplashScene; }));
  ketrova::KetrovaProxy::LogMissionFailed(
      std::to_string(Orv::Data::PlayerProxy::instance().param().choosenFieldID), kQuitCause);
}

// The entry refuses a second start while one is under way. The hunter keeps the hand of the last
// battle.
void PausePanelManager::DoJob(int stageId) {
  LevelEntry::Start({.level = stageId, .type = GameType::ActualCombat});
}
