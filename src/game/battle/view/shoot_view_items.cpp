// Level items, the two buttons beside the weapon, and small cues.

#include "engine/messaging/event_bus.h"
#include "engine/ui/pointer.h"
#include "game/app/app.h"
#include "game/app/input/drag_processor.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/hud/level_key_info.h"
#include "game/battle/hud/magazine_clip_controller.h"
#include "game/battle/hud/mate_skill_contrl.h"
#include "game/battle/hud/pause_ctrl.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/hud/ui_progress_tip.h"
#include "game/battle/items/enter_level_select_item_cell_ctrl.h"
#include "game/battle/items/level_item_manager.h"
#include "game/battle/items/reward_info_contrl.h"
#include "game/battle/panels/boss_controllers.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapon_switch/weapon_systerm_enter.h"
#include "game/battle/wind/wind_indicator.h"
#include "game/data/profile/player.h"
#include "game/lobby/guide/ui_guide_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/services/contrast_test.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/grenade/grenade_attack_range_ctrl.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"

using Constants::LevelItemType;
using Orv::Util::DragProcessor;
using Status = Shooter::Shoot_Status;
using WeaponType = Global::WeaponType;

namespace {

constexpr float kItemFlightSeconds = 0.3f;
// A local height, unlike the flights to `points`, which use world positions.
constexpr float kCellDropY = -100;
constexpr float kBusyButtonAlpha = 0.6f;
constexpr char kHeartbeat[] = "heartbeat_fast";

// The index into the view's `points` that an item's cell flies to.
std::optional<size_t> FlightPointOf(LevelItemType type) {
  // The order is the rule here: DoubleGold is 0, TargetDoubleScore 1, SlowDown 2, GunClip 3 and
  // ShotgunFireRange 4, and the view's `points` must be laid out the same way. ApplyItem also
  // relies on point 0 being the gold one.
  constexpr std::array kByPoint{LevelItemType::DoubleGold, LevelItemType::TargetDoubleScore,
                                LevelItemType::SlowDown, LevelItemType::GunClip,
                                LevelItemType::ShotgunFireRange};
  const auto found = std::ranges::find(kByPoint, type);
  return found == kByPoint.end() ? std::nullopt : std::optional<size_t>(found - kByPoint.begin());
}

}  // namespace

// Sends the item's cell on a short flight and applies the item only when the flight ends. Types
// that have no point and are neither Grenade nor Pistol do nothing at all.
void ShootView::AutoUseItem(const LevelItemsDefine& itemData,
                            Ref<EnterLevelSelectItemCellCtrl> cellCtrl) {
  const LevelItemType type = itemData.itemType;
  // SlowDown animates itemEffect without checking it, so the item is turned away here when the
  // view has no such effect.
  if (type == LevelItemType::SlowDown && !itemEffect) return;
  const Action<> apply = BindWeak(&ShootView::ApplyItem, itemData, cellCtrl);
  if (const std::optional<size_t> point = FlightPointOf(type)) {
    Tween::Move(cellCtrl->object(), points.at(*point)->position(), kItemFlightSeconds)
        .OnComplete(apply);
  } else if (type == LevelItemType::Grenade || type == LevelItemType::Pistol) {
    // The two lent weapons have no point to fly to, so their cell just drops in place.
    Tween::LocalMoveY(cellCtrl->object(), kCellDropY, kItemFlightSeconds).OnComplete(apply);
  }
}

// Cases that break hide the cell at the end. The two that return keep it from that: SlowDown still
// needs the cell for its countdown, and the double score has its own way to hide it.
void ShootView::ApplyItem(const LevelItemsDefine& item,
                          const Ref<EnterLevelSelectItemCellCtrl>& cell) {
  switch (item.itemType) {
    case LevelItemType::SlowDown:
      return SlowDown(item.itemParam2, cell);
    case LevelItemType::TargetDoubleScore:
      mMediator->useTargetScoreItem = true;
      return cell->HideDoubleScore();
    case LevelItemType::GunClip:
      OnRewardBulltes(item.itemParam1);
      clipController->BulletScaleEffect();
      break;
    case LevelItemType::DoubleGold:
      rewardCtrl->LevelItemGoldDouble(item.itemParam1, points.at(0)->position());
      mMediator->useGoldItemRate = item.itemParam1;
      break;
    case LevelItemType::ShotgunFireRange:
      rewardCtrl->UseItemAddAttackRange(item.itemParam1);
      break;
    case LevelItemType::Grenade:
      LendGrenade(item.itemParam1);
      break;
    default:
      // The default stands for Pistol, because AutoUseItem lets no other unlisted type through. A
      // new item type needs its own case here, or it would be read as a weapon ID and a bullet
      // count.
      LendPistol(item.itemParam1, math::ToInt(item.itemParam2));
  }
  cell->Hide();
}

// Lends a grenade for a single throw. Once useItemCurShootCount is below 1, NewRoundStart calls
// EndTemporaryWeapon, which takes the weapon back.
void ShootView::LendGrenade(int weaponID) {
  ChangeWeapon(weaponID);
  player().tempWeaponType = Constants::TemporaryWeaponType::Grenade;
  player().useItemCurShootCount = 1;
  // PrepareProjectile uses this control without a check while the temporary type is Grenade, so
  // the two have to be set together.
  grenadeEffectCtrl = CreateObject<GrenadeAttackRangeCtrl>("Prefabs/UI/GrenadeAttackRange",
                                                           shooter->object()->parent());
}

void ShootView::LendPistol(int weaponID, int bullets) {
  ChangeWeapon(weaponID);
  player().tempWeaponType = Constants::TemporaryWeaponType::Pistol;
  player().useItemCurShootCount = bullets;
}

// Slows the targets of the current round and pulses the overlay to a heartbeat. The cell's
// countdown ends the pulse and the sound only; target speed is set separately, through
// CancelSlowDown.
void ShootView::SlowDown(float speed, const Ref<EnterLevelSelectItemCellCtrl>& cell) {
  LoopSound(kHeartbeat);
  Tween::Alpha(itemEffect->object(), 0.5f, 1).PingPong();
  targetMgr->ChangeRoundAnimSpeed(player().curRound, speed);
  targetStateContrlUI->OnChangeTargetSpeed();
  cell->CountDown(BindWeak([this] {
    // The ping-pong has no end of its own, so it is killed first; otherwise it would go on driving
    // the alpha against the fade to 0.
    Tween::KillAllOf(itemEffect->object());
    Tween::Alpha(itemEffect->object(), 0, 0.5f);
    StopSound(kHeartbeat);
  }));
}

void ShootView::CancelSlowDown(float ratio) {
  targetMgr->ChangeRoundAnimSpeed(player().curRound, ratio);
}

// Puts a lent weapon in the player's hands. The profile names the new weapon before the swap
// starts, and the callback settles what happens to the usual one.
void ShootView::ChangeWeapon(int weaponID) {
  WeaponSystermEnter::weapon_Type = weaponType;
  // Has to be read before the next line overwrites the weapon in use.
  const int usual = Profile().GetWeaponInUse(weaponType);
  Profile().SetWeaponInUse(weaponID);
  PlaySound(Tarsk::GlobalConstans::SE_READY);
  StartTask(StaticObjectManager::SwapWeapon(weaponID, false, false,
                                            Detached(
                                                [](auto usual, bool swapped) {
                                                  // After a successful swap the usual weapon is
                                                  // remembered in UIManager, where EndTemporaryWeapon
                                                  // looks for it. After a failed one the profile gets
                                                  // the usual weapon back at once.
                                                  swapped ? UIManager::SetCurrUseWeapon(usual)
                                                          : Profile().SetWeaponInUse(usual);
                                                },
                                                usual)));
}

void ShootView::CheckSwitchWeaponIcon() {
  btn_weapon->SetActive(false);
  // Clearing the flag matters as much as hiding the button, because AimCancel would otherwise show
  // it again when aiming ends.
  s_oldBtn_weaponActive = false;
}

void ShootView::SetWeaponSysEnable() {
  if (weaponType == WeaponType::Shotgun) Profile().SetShotgunRangeRatio(1);
  // The idle and aim handlers below compare against currType, so they follow the type recorded
  // here and not a later change of weaponType.
  currType = weaponType;
  CheckSwitchWeaponIcon();
}

void ShootView::SetRemoveWindAlpha(float alpha) {
  if (mateSkillContrl && pellam::ContrastTest::AddGameMate())
    mateSkillContrl->btn_removeWind->object()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

// For a rifle in a battle without waves, both side buttons work at Idle and are busy in other
// states; Aiming, for example, locks the weapon button and dims the wind button to 0.6. Disable
// leaves them as they were.
void ShootView::ShopDisableRiflt(Shooter::Shoot_Status status) {
  if (hasWaves() || currType != WeaponType::Riflt || status == Status::Disable) return;
  weaponDepot()->SetInteractable(status == Status::Idle);
  SetRemoveWindAlpha(status == Status::Idle ? 1 : kBusyButtonAlpha);
}

void ShootView::OnShotGunIdle() {
  if (currType != WeaponType::Shotgun) return;
  weaponDepot()->SetInteractable(true);
  SetRemoveWindAlpha(1);
}

void ShootView::OnShotGunAim() {
  if (currType == WeaponType::Shotgun) weaponDepot()->SetInteractable(false);
}

void ShootView::AimCancel(bool enable) {
  // The comparison keeps the broadcast to real changes, so repeated calls during one aim send
  // nothing more.
  if (enable != goCancel()->activeInHierarchy()) {
    goCancel()->SetActive(enable);
    EventBus::Broadcast(kAimCancelHideBuffIcon, !enable);
  }
  // Runs on every call. The button comes back after aiming only if s_oldBtn_weaponActive says it
  // was there.
  btn_weapon->SetActive(!enable && s_oldBtn_weaponActive);
}

void ShootView::EnableWeaponButton(bool enable) { weaponDepot()->SetInteractable(enable); }

// True means the guide took the action and will run it on closing, in place of any earlier one.
// False means no guide is open, so the caller has to carry on by itself.
bool ShootView::AfterGuide(Action<> then) {
  if (!guidePanel) return false;
  guidePanel->OnCloseGuidePanel = std::move(then);
  return true;
}

void ShootView::OnPrepareShoot(float seconds) {
  if (uiProgressTip) uiProgressTip->OnPrepareShoot(seconds);
}

void ShootView::OnCancelPrepare() {
  if (uiProgressTip) uiProgressTip->OnCancelPrepare();
}

void ShootView::UseItemReduceAttackRange() { GetRewardCtrl()->UseItemReduceAttackRange(); }

void ShootView::CancelBtnContrl(bool press) {
  AimCancel(press);
  // Releasing hides the tips, but pressing does not show them.
  if (!press) cancelTips->SetActive(false);
}

void ShootView::CancelBtnContrlRifle(Shooter::Shoot_Status status) {
  if (weaponType != WeaponType::Shotgun && status != Status::Disable)
    CancelBtnContrl(status == Status::Aiming);
}

void ShootView::OnRewardBulltes(int count) {
  // The clip controller takes the bullets first, and its answer, not the raw count, is what the
  // mediator is told.
  mMediator->OnReceiveAward(clipController->OnRewardBulltes(count));
}

void ShootView::OnRewardTime(int time) { mMediator->OnReceiveTime(time); }

void ShootView::OnDropKey(int targetId, Vec3 hitPoint) {
  // The player's state is recorded before the fall animation starts, so it does not depend on the
  // animation finishing.
  player().keyTargetId = targetId;
  player().dropKey = true;
  levelKeyInfo->OnFallKey(hitPoint);
}

void ShootView::DoFlyHeartAni(const Ref<SceneObject>& go, const Ref<SceneObject>& endTrans,
                              float time, Action<> callback) {
  Tween::Move(go, endTrans->position(), time).OnComplete(std::move(callback));
}

void ShootView::DisplayBoss() {
  if (!targetMgr->FindBossTarget()) return;
  // Input goes off only when a boss was found; a level without one leaves it untouched.
  DragProcessor::IsActivated = false;
  Tarsk::UIBaseController::Instance()->OpenControllerr<BossWaringController>(
      Tarsk::GlobalConstans::UITag::BossWaring);
}

void ShootView::InitGunAttribute() {
  // Asking for the upgrade record makes it.
  if (pellam::ContrastTest::IsWeaponLevelUp()) Profile().GetWeaponSaveInfo(player().weapon()->id);
}

void ShootView::OnHandleWind(bool isDisable) {
  // Showing is allowed only as the undoing of an earlier hiding. A first call with false changes
  // nothing, so a wind display that was off for another reason stays off.
  if (isDisable || IsDisableWind) windUI->object()->SetActive(!isDisable);
  IsDisableWind = isDisable;
}

// Pauses the battle and offers more bullets. The player's answer comes back through
// OnDungonBulletsReceived or OnDungonBulletsDeclined, which take over from the state set here.
void ShootView::OnDungonBulletsRunout() {
  constexpr int kBulletIconChild = 2;
  pauseCtrl->PauseOrStart(true);
  const auto panel = CreateObject<DungonBulletsPanel>("Prefabs/UI/DungonBulletsPanel");
  if (!panel) return;
  // A touch still in progress is undone before input is switched off.
  DragProcessor::UndoTouch();
  DragProcessor::IsActivated = false;
  shooter->isFillingBullet = true;
  panel->OnInitGetByAD(0, player().weapon()->id);
  // Gives the panel the screen position of the bullet icon on the weapon button, its third child,
  // as an end point.
  panel->endPos = Vec3(Ui::ScreenCentre(btn_weapon->Child(kBulletIconChild)), 0);
  panel->onComplete = BindWeak(&ShootView::OnDungonBulletsReceived);
  panel->onGiveUp = BindWeak(&ShootView::OnDungonBulletsDeclined);
}

void ShootView::OnDungonBulletsReceived() {
  pauseCtrl->PauseOrStart(false);
  const bool shotgun = weaponType == WeaponType::Shotgun;
  if (shotgun)
    player().bulletsInClip =
        std::min(DungonManager::kBulletsPerWeapon, player().weapon()->clipCapcity);
  // A shotgun caught outside idle goes through a full refill, which keeps isFillingBullet set and
  // leaves input off for now. In the other cases play resumes at once.
  if (shotgun && !shooter->armCtrl->IsIdle()) {
    Fill(player().bulletsInClip, player().bulletsInClip, true);
  } else {
    DragProcessor::IsActivated = true;
    shooter->isFillingBullet = false;
  }
  EventBus::Broadcast(kRefreshBulletCount);
}

void ShootView::OnDungonBulletsDeclined() {
  const int best = shooter->GetTheBestWeapon();
  // GetDungonBullet counts bullets spent, so reaching the allowance means that even the best
  // weapon is empty and the match is over.
  if (Profile().GetDungonBullet(best) >= DungonManager::kBulletsPerWeapon)
    return mMediator->MatchEnd();
  Profile().SetDungonUsedWeapon(weaponType, best);
  StartTask(StaticObjectManager::SwapWeapon(best, false, false, BindWeak([this](bool) {
                                              // Input returns only after the swap has finished,
                                              // whether or not it succeeded, since the callback
                                              // ignores its argument.
                                              DragProcessor::IsActivated = true;
                                              shooter->isFillingBullet = false;
                                            })));
  pauseCtrl->PauseOrStart(false);
  EventBus::Broadcast(kChangeWeaponIcon, weaponType);
}
