/*
 * Wires up the main battle panel and keeps its name tag, circle, danger flash, gold bonus and boss
 * button in step with the battle. Init finds the widgets and then subscribes to two channels: UI
 * messages, where handlers such as SetName read their values from BattleDataSource, and EventBus
 * events, which carry a bool or an item ID. OnEnter sets the starting state and hands Settlement
 * to BattleDataSource. Update moves the bar and the flash frame by frame, OnExit takes the
 * callback and the event subscriptions back, and Destroy lets go of tweens and bullet icons.
 */
#include "game/battle/panels/battle_normal_panel_ui_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/panels/battle_normal_level_item_ctrl.h"
#include "game/battle/panels/boss_controllers.h"
#include "game/battle/panels/bullet_item_class.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/widgets/auto_load_mini_prefab.h"
#include "game/rewards/ui_fly_currency.h"
#include "game/services/pyx_ext.h"
#include "game/targets/manager/target_manager.h"

using Tarsk::GlobalConstans::UIMessageContent;

namespace {

constexpr Color s_bossNameBGColor{0.43f, 0.26f, 0.66f};
constexpr Color s_normalNameBGColor{0.38f, 0.61f, 0.99f};
constexpr float s_goldBuffMoveUseTime = 1;
// Seconds for a whole flash, from the faintest to full strength and back.
constexpr float s_DANGER_singe_time = 2;
constexpr float kFaintestDanger = 0.3f;
constexpr float kLineSpeed = 2;
constexpr float kSwitchWeaponX = 266;
constexpr float kSwitchWeaponSeconds = 0.3f;
constexpr int kPoisonBullet = 1;
constexpr int kCallBossText = 100106;

}  // namespace

BattleNormalPanelUICtrl::BattleNormalPanelUICtrl() = default;
BattleNormalPanelUICtrl::~BattleNormalPanelUICtrl() = default;

std::string_view BattleNormalPanelUICtrl::p_enterAnimationName() const {
  return Tarsk::GlobalConstans::BattleNormalPanelAppearAni;
}

std::string_view BattleNormalPanelUICtrl::p_exitAnimationName() const {
  return Tarsk::GlobalConstans::BattleNormalPanelExitAni;
}

void BattleNormalPanelUICtrl::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  FindScoreLine();
  FindButtons();
  s_bulletPoint = root->At("BulletPoint");
  s_bulletNumberText = s_bulletPoint->ComponentAt<Text>("BulletNumberText");
  s_buffRoot = root->At("BufferManager");
  s_goldBuffer = s_buffRoot->ComponentAt<AutoLoadMiniPrefab>("GoldBuffer");
  s_nameRoot = root->ComponentAt<Image>("Name");
  s_nameText = root->ComponentAt<Text>("Name/Text");
  s_scoreText = root->ComponentAt<Text>("Name/Score");
  s_circle = root->At("Circle");
  flyCurrency = root->ComponentAt<UIFlyCurrencyImprove>("bottom/weaponAttribute");
  s_DANGER_Effect = root->ComponentAt<Image>("DANGER_Effect");
  // Subscribing comes last, because the handlers use the widgets found above without testing them.
  MessageSet();
}

void BattleNormalPanelUICtrl::FindButtons() {
  mMenuBtn = p_root->ComponentAt<Button>("MenuBtn");
  mMenuBtn->onClick.Set(BindWeak(&BattleNormalPanelUICtrl::OnClickMenuBtn));
  mSwitchWeaponBtn = p_root->ComponentAt<Button>("SwitchWeaponBtn");
  mSwitchWeaponBtn->onClick.Set([] { PlaySound("UI_BUTTON"); });
  mCancelBtn = p_root->At("CancelBtn");
  bossBtn = p_root->ComponentAt<Button>("BossBtn");
  bossBtn->onClick.Set(BindWeak(&BattleNormalPanelUICtrl::OnClickCallBoss));
  bossBtn->object()->ComponentAt<Text>("Text")->SetText(Global::GetLanguage(kCallBossText));
  // Hidden until ShowCallBoss finds that the level has a boss.
  bossBtn->object()->SetActive(false);
  bossBtnIcon = bossBtn->object()->ComponentAt<Image>("Icon");
  levelItemCtrl = MakeOwned<BattleNormalLevelItemCtrl>(p_root, kPoisonBullet);
}

void BattleNormalPanelUICtrl::MessageSet() {
  using Panel = BattleNormalPanelUICtrl;
  // These messages bring no values along, so the sender has to fill in BattleDataSource before it
  // sends one.
  Listen(UIMessageContent::UpdateBattleScore, &Panel::SetScoreAni);
  Listen(UIMessageContent::UpdateBattleButtle, [this] { SetBullet(true); });
  Listen(UIMessageContent::OpenCancelBtn, [this] { IsShowCancel(true); });
  Listen(UIMessageContent::CloseCancelBtn, [this] { IsShowCancel(false); });
  Listen(UIMessageContent::GunAttributeFlyUI, &Panel::FlyGunAttribute);
  Listen(UIMessageContent::ShowSwitchWeaponBtn, &Panel::OnShowSwitchWeaponBtn);
  Listen(UIMessageContent::UpdateObjectName, &Panel::SetName);
  Listen(UIMessageContent::UpdateShowCircle, &Panel::UpdateShowCircle);
  Listen(UIMessageContent::OpenDANGERActive, [this] { SetDANGERActive(true); });
  Listen(UIMessageContent::CloseDANGERActive, [this] { SetDANGERActive(false); });

  EventBus::AddPermanent<bool>(kShowCallBossBtn, BindWeak(&Panel::ShowCallBoss));
  // ShowBattle(false) deactivates the panel's own root, so this subscription has to hold while the
  // root is inactive, or the matching true would never bring the panel back.
  EventBus::AddPermanent<bool>(kShowBattle, BindWeak(&Panel::ShowBattle));
  EventBus::AddPermanent<int>(kLevelItemRefresh, BindWeak(&Panel::OnLevelItemRefresh));
  EventBus::AddPermanent<bool>(kLevelItemSelect, BindWeak(&Panel::OnLevelItemSelect));
}

void BattleNormalPanelUICtrl::OnEnter() {
  // A timed level pays by the hit and keeps no score. Its clock takes the line's place.
  p_root->At("Line")->SetActive(BattleDataSource::Instance().curPlayer->ConstraintType !=
                                Global::Enum_ConstraintType::Time);
  SetScoreAni();
  SetScore();
  SetBullet(false);
  SetGoldBuffer();
  // Lets the battle start the payment for the bullets that are left without knowing this panel.
  // OnExit clears it again.
  BattleDataSource::Instance().settlementBullet = BindWeak(&BattleNormalPanelUICtrl::Settlement);
  mSwitchWeaponBtn->object()->SetActive(false);
  // Remembered before the row is moved, since Destroy puts the row back to this place.
  s_bulletPointLocalPosition = s_bulletPoint->localPosition();
  s_lineAniSpeed = kLineSpeed;
  CheckBossTarget();
  // There is no lobby to go back to before the first win.
  mMenuBtn->object()->SetActive(Global::currLevel() != 1);
}

void BattleNormalPanelUICtrl::Update() {
  if (s_isOpenLineAni) AdvanceLine();
  // The effect's active flag is the only switch for the flash, so SetDANGERActive needs no flag of
  // its own.
  if (s_DANGER_Effect->object()->activeSelf()) FlashDanger();
}

void BattleNormalPanelUICtrl::OnExit() {
  // The bar is not updated during the exit clip, which must show the final score.
  SetScoreAni();
  SetScore();
  s_buffRoot->SetActive(false);
  BattleDataSource::Instance().settlementBullet = nullptr;
  EventBus::RemoveAllOf(this);
  s_nameRoot->object()->SetActive(false);
  s_circle->SetActive(false);
}

void BattleNormalPanelUICtrl::Destroy() {
  UISubController::Destroy();
  // Each list is emptied before its entries are ended, so code that runs during Kill or Exit finds
  // an empty list and not one that is being walked.
  for (const Tween& tween : std::exchange(s_lTDescrsList, {})) tween.Kill();
  for (const auto& icon : std::exchange(s_bulletStack, {})) icon->Exit();
  for (const auto& icon : std::exchange(s_waitHandleBulletQueue, {})) icon->Exit();
  s_bulletPoint->SetLocalPosition(s_bulletPointLocalPosition);
  levelItemCtrl.Reset();
}

void BattleNormalPanelUICtrl::SetGoldBuffer() {
  const int multiple = GlobalDataSource::Instance().goldMultiple;
  // A multiple of 1 is the plain payout and hides the whole buff root. With 3, the root is shown
  // and the label reads "x3" while it slides from the start mark to the end mark in one second.
  s_buffRoot->SetActive(multiple > 1);
  if (multiple <= 1) return;
  s_goldBuffer->SetData({Format("x{0}", multiple)});
  Tween::LocalMove(s_goldBuffer->object(), s_buffRoot->At("GoldBufferPointEnd")->localPosition(),
                   s_goldBuffMoveUseTime)
      .From(s_buffRoot->At("GoldBufferPointStart")->localPosition());
}

void BattleNormalPanelUICtrl::SetName() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  // An empty name means that no target is in sight, and takes the tag off the screen together with
  // its score.
  s_nameRoot->object()->SetActive(!battle.lookObjectName.empty());
  s_nameText->SetText(battle.lookObjectName);
  s_scoreText->SetText(battle.lookObjectScore);
  s_nameRoot->SetColor(battle.lookObjectIsBoss ? s_bossNameBGColor : s_normalNameBGColor);
}

void BattleNormalPanelUICtrl::UpdateShowCircle() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  s_circle->SetActive(battle.circleActive);
  s_circle->SetPosition(battle.circlePosition);
  s_circle->SetLocalScale(battle.circleScale);
}

void BattleNormalPanelUICtrl::SetDANGERActive(bool active) {
  s_DANGER_Effect->object()->SetActive(active);
  // Starting again from zero makes the next warning begin at its faintest, not in the middle of a
  // flash.
  if (!active) s_DANGER_timer = 0;
}

void BattleNormalPanelUICtrl::FlashDanger() {
  s_DANGER_timer += Time::delta();
  // The factor 2 fits the way up and the way down into s_DANGER_singe_time. With 2 seconds,
  // strength is 0.5 after half a second, 1 after one second and 0 again after two, so alpha goes
  // 0.65, 1, 0.3.
  const float strength = math::PingPong(2 * s_DANGER_timer / s_DANGER_singe_time, 1);
  s_DANGER_Effect->SetColor(
      s_DANGER_Effect->color().WithAlpha(math::Lerp(kFaintestDanger, 1, strength)));
}

void BattleNormalPanelUICtrl::IsShowCancel(bool show) { mCancelBtn->SetActive(show); }

void BattleNormalPanelUICtrl::OnShowSwitchWeaponBtn() {
  Tween::LocalMoveX(mSwitchWeaponBtn->object(), kSwitchWeaponX, kSwitchWeaponSeconds);
}

void BattleNormalPanelUICtrl::CheckBossTarget() {
  const Ref<TargetManager> targets = BattleDataSource::Instance().targetManager;
  // The offer is made only while no boss is among the targets. Without a target manager the button
  // stays as it is.
  if (targets && !targets->FindBossTarget()) ShowCallBoss(true);
}

void BattleNormalPanelUICtrl::ShowCallBoss(bool show) {
  if (show) {
    const auto boss = CurrentLevelBoss();
    // In a level without a boss a request to show is ignored, so the button stays hidden. Hiding
    // needs no boss and skips this test.
    if (!boss) return;
    ShowBossIcon(bossBtnIcon, *boss);
  }
  bossBtn->object()->SetActive(show);
}

void BattleNormalPanelUICtrl::OnLevelItemRefresh(int itemID) {
  // The event goes out for whichever item has changed, and this panel has a control for just one
  // of them.
  if (levelItemCtrl->IsItem(itemID)) levelItemCtrl->RefreshItemCount();
}

void BattleNormalPanelUICtrl::OnLevelItemSelect(bool show) {
  // The event says only whether an item is selected. The sender must therefore set
  // activeLevelItemID first, and must leave it in place until a deselecting event has been
  // handled, or the test below drops the event.
  const int armed = BattleDataSource::Instance().activeLevelItemID;
  if (!levelItemCtrl->IsItem(armed)) return;
  levelItemCtrl->SelectItem(show);
  // The bullet row follows the button, so both show the same armed state.
  ShowArmedBullet(show);
  pellam::PyxExt::LogActiveLevelItem(armed, show);
}

void BattleNormalPanelUICtrl::OnClickMenuBtn() {
  Notify("quit");
  PlaySound("UI_BUTTON");
}

void BattleNormalPanelUICtrl::OnClickCallBoss() {
  PlaySound("UI_BUTTON");
  Tarsk::UIBaseController::Instance()->OpenControllerr<BossCallController>(
      Tarsk::GlobalConstans::UITag::BossCall);
  pellam::PyxExt::LogCallBossClickBtn();
}
