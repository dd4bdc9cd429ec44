/*
 * Handles what happens to the player and the gun during a room battle: hits and death, the offer
 * of a second life, the clip and its refills, and the pause. A shot stops the shooter until its
 * animation has been timed out; ShootFinished then gives the controls back or starts a refill, and
 * OnFillBulletsEnd gives them back after that. Pausing and the relive offer also stop the clock,
 * so whoever ends them must restore both the clock and the controls.
 */
#include <cmath>

#include "game/app/app.h"
#include "game/app/input/drag_processor.h"
#include "game/app/input/input_helper.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/battle/crosshair/crosshairs_monitor.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/state/player_info.h"
#include "game/data/save/entries.h"
#include "game/modes/rooms/pause_panel_manager.h"
#include "game/modes/rooms/practice_shoot_view.h"
#include "game/modes/rooms/room_hud.h"
#include "game/rewards/relive_ad_controller.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/cs_ad_manager.h"
#include "game/services/contrast_test.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/shooter/shoot_status.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/special/obstacles.h"

namespace {

constexpr char kHitFlashClip[] = "PracticeShootBossShineAni";
constexpr char kReloadClip[] = "ReloadBulletAni";
constexpr char kFireClip[] = "Fire";
constexpr char kRelivePanel[] = "UnPack/Dungeon/RelivePanel";
constexpr char kPausePanel[] = "UnPack/PausePanelCS";
constexpr float kHitFlashSpeed = 1.2f;
constexpr float kPauseMargin = 0.05f;

// PlayerRelive sets useReliveAD, so while that flag stands a further death gets no offer. The
// pointer is tested before the loaded ad is asked for.
bool CanOfferRelive() {
  const pellam::AdManager* ads = pellam::AdManager::instance.get();
  return !tarsk::CSAdManager::Instance().useReliveAD &&
         tarsk::CSAdManager::Instance().CanPlayLevelUpAD() && pellam::AdManager::IsInitialized() &&
         ads && ads->HasLoadedRewardedAd();
}

}  // namespace

// Health.

void PracticeShootView::OnPlayerBeAttack(int damage, bool isZombie) {
  PlayerInfo& me = player();
  // Hits after death or after the end of the match are dropped, so one death is not handled twice.
  if (me.isDie() || mMediator->ended()) return;
  me.curHp = pellam::data::Sum(me.curHp, -damage);
  ShowCurHp();
  if (me.isDie()) {
    if (CanOfferRelive()) {
      const Ref<SceneObject> panel = tarsk::Utils::CreateGameObjectWithName(kRelivePanel, object());
      if (const Ref<ReliveAdController> offer =
              panel ? panel->GetComponent<ReliveAdController>() : nullptr) {
        // The battle is held still while the offer is open, and the death is not final yet. If the
        // panel cannot be made or lacks its controller, the code falls through to PlayerRealDead.
        offer->Show(this);
        SetInput(false);
        Time::SetScale(0);
        return;
      }
      if (panel) Destroy(panel);
    }
    return PlayerRealDead();
  }
  if (targetMgr->fenceObstacleContrl) targetMgr->fenceObstacleContrl->OnAttacked();
  // A flash that is still playing is not restarted, and the paw print then stays as the earlier
  // hit set it. The sound below is played for each hit that is survived.
  if (attackedAni && !attackedAni->IsPlaying(kHitFlashClip)) {
    if (pawPrint) pawPrint->SetActive(isZombie);
    attackedAni->Restart(kHitFlashClip);
    attackedAni->SetSpeed(kHitFlashClip, kHitFlashSpeed);
  }
  PlayLater(playerHitSound);
}

void PracticeShootView::PlayerRealDead() {
  if (targetMgr->fenceObstacleContrl) targetMgr->fenceObstacleContrl->OnDie();
  SetInput(false);
  mMediator->MatchEnd();
  PlayLater(playerDeadSound);
}

void PracticeShootView::PlayerRelive() {
  tarsk::CSAdManager::Instance().useReliveAD = true;
  SetInput(true);
  Time::SetScale(1);
  player().curHp = player().MaxHp;
  ShowCurHp();
}

void PracticeShootView::ShowCurHp() {
  // Health can fall below zero, so the bar is given at least 0: a curHp of -20 is shown as 0.
  if (playHp) playHp->SetPlayerHp(static_cast<float>(std::max(player().curHp, 0)));
}

// The gun.

int PracticeShootView::BulletsRemaining() const {
  const PlayerInfo& me = player();
  // A starting count below 1 means there is no limit. Otherwise a count of 90 with curArrow() at
  // 80 leaves 10, and a clip of 30 is then filled with only 10, as callers take the smaller
  // number.
  if (me.initedArrowCnt < 1) return PlayerInfo::kUnlimited;
  return me.initedArrowCnt - me.curArrow();
}

void PracticeShootView::ShowCurBullets() {
  if (!mMediator || !mMediator->CurPlayer) return;
  const PlayerInfo& me = player();
  const int capacity = me.currClipCapcity;
  if (me.isInfiniteCartridge) {
    if (magazineClipImg) magazineClipImg->SetFill(1);
    if (remainBullets) remainBullets->SetNumber(capacity);
    return;
  }
  const int inClip = std::max(me.bulletsInClip, 0);
  if (magazineClipImg)
    magazineClipImg->SetFill(capacity > 0 ? static_cast<float>(inClip) / capacity : 0);
  if (remainBullets) remainBullets->SetNumber(inClip);
}

void PracticeShootView::InitFireAnimLength() {
  const Ref<ArmController> arm = shooter->armCtrl;
  if (!arm || !arm->armView) return;
  // The speed is set to 1 before the length is read, and the arm's own speed is applied
  // afterwards: a clip of 0.5 seconds at fireSpeed 2 counts as 0.25.
  arm->armView->SetFireSpeed(1);
  mFireAnimLength = arm->armView->GetAnimLen(kFireClip);
  if (mFireAnimLength <= 0) Log::Error("get fire animation error");
  if (arm->fireSpeed > 0) mFireAnimLength /= arm->fireSpeed;
}

void PracticeShootView::OnModifyShootSpeed(float rate) {
  const Ref<ArmController> arm = shooter->armCtrl;
  if (!arm || rate <= 0) return;
  // The times are divided in place, so calls add up: a delay of 0.4 seconds becomes 0.2 after a
  // rate of 2, and 0.1 after another. A rate of zero or less was turned away above.
  arm->shootingDelay /= rate;
  if (arm->armView) arm->armView->SetFireSpeed(rate);
  mFireAnimLength /= rate;
  arm->recoilOffsetTime /= rate;
  if (shooter->aimCtrl)
    shooter->aimCtrl->InitOffsetData(arm->recoilOffset.x, arm->recoilOffset.y,
                                     arm->recoilOffsetTime);
}

void PracticeShootView::OnCheckFireAnimUpdate() {
  // Update does the timing from here. The shooter stays stopped until then, so no new shot cuts
  // into the animation.
  mCheckFireAnim = true;
  shooter->isStopShoot = true;
}

void PracticeShootView::ShootFinished() {
  PlayerInfo& me = player();
  if (const ShootDataPtr shot = me.curShoot()) {
    shooter->getNewOrResetArrow(shot->getHited(), shot->targetMat, shot->targetType)
        ? shooter->resetPreArrow()
        : shooter->getNewArrow();
  } else {
    shooter->resetPreArrow();
  }
  const Ref<ArmController> arm = shooter->armCtrl;
  if (me.bulletsInClip < 1) {
    // The new count is stored before the refill animation starts. With an infinite cartridge there
    // is no animation, and the code goes on to the normal reload; otherwise it returns with the
    // controls still off.
    me.bulletsInClip = std::min(me.currClipCapcity, BulletsRemaining());
    if (!me.isInfiniteCartridge) {
      if (arm)
        arm->OnWeaponFill(me.bulletsInClip, BindWeak(&PracticeShootView::OnFillBullets),
                          BindWeak(&PracticeShootView::OnFillBulletsEnd));
      return;
    }
  }
  if (arm) arm->OnReload();
  SetInput(true);
}

bool PracticeShootView::ManualChangeClip() {
  PlayerInfo& me = player();
  if (me.isInfiniteCartridge) return true;
  // With a capacity of 30, 12 in the clip and plenty left, full is 30 and need is 18. With only 20
  // left, full is 20 and need is 8.
  const int full = std::min(me.currClipCapcity, BulletsRemaining());
  const int need = full - me.bulletsInClip;
  if (need <= 0) return true;
  // On a room change UpdateAwardRoomEnd has already stopped the shooter, so the input is left as
  // it is.
  if (!mChangingRoom) SetInput(false);
  me.bulletsInClip = full;
  if (shooter->armCtrl)
    shooter->armCtrl->OnWeaponFill(need, BindWeak(&PracticeShootView::OnFillBullets),
                                   BindWeak(&PracticeShootView::OnFillBulletsEnd));
  return false;
}

void PracticeShootView::OnChangeMagazine() {
  // isStopShoot is set during a fire animation and a refill, so a second tap does not start
  // another refill.
  if (player().isDie() || isPause || shooter->isStopShoot) return;
  const Ref<ArmController> arm = shooter->armCtrl;
  if (!arm || !arm->armView || !arm->armView->isManualFill()) return;
  ManualChangeClip();
}

void PracticeShootView::OnFillBullets(int costBullets) {
  if (crosshair) crosshair->SetCrossHairState(CrosshairsMonitor::CrossHairStateType::Hide);
  if (!clipAnimation) return;
  clipAnimation->Restart(kReloadClip);
  const Ref<ArmController> arm = shooter->armCtrl;
  const float speed = arm && arm->changeMagazineSpeed > 0 ? arm->changeMagazineSpeed : 1;
  const float seconds = clipAnimation->Length(kReloadClip) / speed;
  const int capacity = player().currClipCapcity;
  // This keeps the counter from starting below zero. For a capacity of 30 and a cost of 18 it
  // climbs from 12 to 30, rounded up, in the time the reload clip takes at the arm's speed.
  if (costBullets < 1 || capacity < costBullets) return;
  if (magazineClipImg) mFillTween = Tween::Fill(magazineClipImg, 1, seconds);
  if (remainBullets) {
    mCountTween = Tween::Value(static_cast<float>(capacity - costBullets),
                               static_cast<float>(capacity), seconds, BindWeak([this](float value) {
                                 remainBullets->SetNumber(static_cast<int>(std::ceil(value)));
                               }));
  }
}

void PracticeShootView::PlayCrosshairAfterRefill() {
  PlayCrosshair(static_cast<int>(TouchButtonFire() ? Bow_Anim::end : Bow_Anim::pull));
}

// Gives the gun back in one of three ways: ready to aim on a room change, ready to aim when a
// finger is down or the fire button is in use, and otherwise idle, with the scope camera set up
// again once the arm has settled. ShowCurBullets then writes the real count over what the tweens
// left.
void PracticeShootView::OnFillBulletsEnd() {
  if (mChangingRoom) {
    shooter->SetStatusAimMachinegun();
    PlayCrosshairAfterRefill();
    SetInput(true);
    shooter->checkCrossHair = true;
  } else if (Orv::Util::InputHelper::IsPress() || TouchButtonFire()) {
    SetInput(true);
    shooter->SetStatusAimMachinegun();
    PlayCrosshairAfterRefill();
  } else {
    shooter->checkCrossHair = true;
    SetInput(true);
    if (const Ref<ArmController> arm = shooter->armCtrl) {
      arm->OnIdle(BindWeak([this] {
        shooter->InitScopeCam(player().weapon()->id);
        if (shooter->OnShotgunIdle) shooter->OnShotgunIdle();
      }));
    }
  }
  if (clipAnimation) {
    clipAnimation->Stop(kReloadClip);
    if (clipAnimation->object()->childCount() > 0)
      clipAnimation->object()->Child(0)->SetActive(false);
  }
  if (crosshair) crosshair->SetCrossHairState(CrosshairsMonitor::CrossHairStateType::Show);
  ShowCurBullets();
  // A room that was cleared with a part-empty clip is left once the clip is full again.
  if (mChangingRoom) OnChangeRoom();
}

// The widgets.

void PracticeShootView::OnHeadShot() {
  if (headShotCtrl) headShotCtrl->OnHeadShot(mMediator->CurPlayer);
}

void PracticeShootView::OnClickPause() {
  if (!mMediator || mMediator->ended()) return;
  if (isPause) return ResumeNow();
  // The back key pauses too, but not while the offer of a second life holds the battle still, nor
  // on the way between two yards, where the pause button is off.
  if (player().isDie() || (btn_Pause && !btn_Pause->interactable())) return;
  PauseNow();
}

void PracticeShootView::PauseNow() {
  isPause = true;
  SetInput(false);
  // A resume just before this may still have its call pending, which would give the controls back
  // during the new pause.
  mResumeCall.Kill();
  if (!pausePanelMgr) {
    pausePanelMgr = PausePanelManager::current();
    if (pausePanelMgr) pausePanelMgr->praShootView = this;
  }
  if (!pausePanelMgr) pausePanelMgr = CreatPausePanel();
  const float seconds = pausePanelMgr ? pausePanelMgr->OnPause() : 0;
  // The clock stops only after the panel has had its time to open: 0.3 seconds of opening stop it
  // at 0.35. Without a panel it stops after 0.05.
  mPauseCall =
      Tween::DelayedCall(this, seconds + kPauseMargin, Detached([] { Time::SetScale(0); }));
}

Ref<PausePanelManager> PracticeShootView::CreatPausePanel() {
  const Ref<SceneObject> loaded = Orv::Loader::ResLoaderMgr::Instance().Load(
      kPausePanel, {}, Orv::Loader::ResCacheMode::No_Cache | Orv::Loader::ResCacheMode::Prefab);
  if (!loaded) return nullptr;
  // Like the one made at start-up, it outlives the battle.
  const Ref<SceneObject> panel = Instantiate(loaded);
  Scenes::Persist(panel);
  const Ref<PausePanelManager> manager = panel->GetComponent<PausePanelManager>();
  if (manager) manager->praShootView = this;
  return manager;
}

// The clock comes back at once; the controls once the panel has gone.
void PracticeShootView::ResumeNow() {
  isPause = false;
  // If the player resumes while the panel is still opening, the pending call would otherwise stop
  // the clock again in the running battle.
  mPauseCall.Kill();
  Time::SetScale(1);
  const float seconds = pausePanelMgr ? pausePanelMgr->OnResume() : 0;
  mResumeCall = Tween::DelayedCall(this, seconds + kPauseMargin, BindWeak([this] {
                                     Orv::Util::DragProcessor::IsActivated = true;
                                     shooter->isStopShoot = isPause;
                                   }));
}
