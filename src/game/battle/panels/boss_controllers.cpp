/*
 * Takes a boss from the offer to its entrance through three panels. BossCallController brings the
 * boss into the round after an advertisement and opens BossWaringController, whose alarm gives way
 * after a delay to BossShowController. That last panel hides and pauses the battle, shows the
 * model and offers a stronger attack, and its OnExit lets the battle go on. The panels pass no
 * boss to each other: each looks it up again with CurrentLevelBoss and has to cope with finding
 * none.
 */
#include "game/battle/panels/boss_controllers.h"
#include "game/battle/panels/battle_normal_panel_ui_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/input/drag_processor.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/state/battle_data_source.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/pyx_ext.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"

using pellam::PyxExt;
using Tarsk::UIBaseController;
using Tarsk::GlobalConstans::UITag;

namespace {

constexpr int kWarningText = 100103;
constexpr int kDoubleAttackText = 100104;
constexpr int kCallText = 100105;
constexpr int kAttackText = 60006;
// BossShowController's "+" label shows the current attack as the gain, which is right only for a
// factor of 2. With 3, an attack of 120 would gain 240 while the label still said +120.
constexpr int kAttackFactor = 2;
constexpr float kCountUpSeconds = 0.3f;

Vec3 VectorOr(const std::vector<float>& cell, Vec3 fallback) {
  // A table cell counts only if it has at least three numbers: {1, 2} gives the fallback, and a
  // fourth number is ignored.
  return cell.size() >= 3 ? Vec3(cell[0], cell[1], cell[2]) : fallback;
}

// The stage is drawn under all panels, so those of the battle have to make way.
void ShowBattle(bool shown) {
  EventBus::Broadcast(kShowBattle, shown);
  if (const Ref<ShootMediator> battle = ShootMediator::current()) {
    // Alpha hides the stage while its object stays active. The component is added on first use and
    // found again afterwards.
    battle->baseView->object()->GetOrAddComponent<CanvasGroup>()->SetAlpha(shown ? 1 : 0);
  }
}

}  // namespace

Row<pellam::TargetDataDefine> CurrentLevelBoss() {
  const auto level = Tables().GetLevelByID(Global::currLevel());
  // Null if the level has no row or its bossBeast is zero or less, so callers test the result
  // before they use it.
  return level && level->bossBeast > 0 ? Tables().GetTargetDataByID(level->bossBeast) : nullptr;
}

void ShowBossIcon(const Ref<Image>& icon, const pellam::TargetDataDefine& boss) {
  icon->SetSprite(BattleDataSource::GetSprite(Format("BossAnimalIcon/{0}", boss.ResourceName)));
  // Without a sprite the image is switched off, so no empty box is drawn. A later call with a
  // sprite switches it on again.
  icon->SetEnabled(static_cast<bool>(icon->sprite()));
}

void BossWaringController::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  bossWaringTips = root->ComponentAt<Text>("Bg/Tips");
  bossWaringTips->SetText("");
}

void BossWaringController::OnEnter() {
  if (const auto boss = CurrentLevelBoss()) {
    bossWaringTips->SetText(
        Format(Global::GetLanguage(kWarningText), Global::GetLanguage(boss->Describe)));
  }
  // The handle is kept so that OnExit can cancel the change to the show if the alarm is closed
  // early.
  cor = pellam::Game::DelayedCall(BindWeak(&BossWaringController::TurnIntoShow), delayBossShow);
  LoopSound("alert");
}

void BossWaringController::TurnIntoShow() {
  UIBaseController::Instance()->CloseController(UITag::BossWaring);
  // While isMatch is set, the alarm just ends and no show follows.
  if (!ShootMediator::isMatch)
    UIBaseController::Instance()->OpenControllerr<BossShowController>(UITag::BossShow);
}

void BossWaringController::OnExit() {
  cor.Stop();
  StopSound("alert");
}

void BossShowController::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  const Ref<SceneObject> offer = root->At("ADInfoBg");
  offer->ComponentAt<Text>("watchTips")->SetText(Global::GetLanguage(kDoubleAttackText));
  offer->ComponentAt<Text>("AttackLabel")->SetText(Global::GetLanguage(kAttackText));
  attackValue = offer->ComponentAt<Text>("AttackValue");
  attackValueAdd = offer->ComponentAt<Text>("AttackValueAdd");
  attackIcon02 = offer->At("AttackIcon2");
  attackIcon03 = offer->At("AttackIcon3");
  adBtn = offer->ComponentAt<Button>("ADBtn");
  ad_gray = offer->At("ADBtn/gray");
  ad_icon = offer->At("ADBtn/ad_icon");
  ad_loading = offer->At("ADBtn/ad_loading");
  title = root->ComponentAt<Text>("TitleBG/Title");
  closeBtn = root->ComponentAt<Button>("CloseBtn");
  ad_gray->SetActive(false);
  ad_loading->SetActive(false);
  closeBtn->onClick.Set(BindWeak(&BossShowController::OnCloseUI));
  adBtn->onClick.Set(BindWeak(&BossShowController::OnPlayAD));
}

void BossShowController::OnEnter() {
  // Needs a running battle, because the shooter is reached through the current ShootMediator.
  // Aiming is given up before the stage disappears.
  ShootMediator::current()->baseView->shooter->UICancelAiming();
  PyxExt::LogBossShow();
  attackIcon03->SetActive(false);
  ShowBattle(false);
  // Hiding and pausing come before the boss is looked up, so OnExit can undo both without asking
  // whether there was a boss.
  EventBus::Broadcast(kPause);

  const auto boss = CurrentLevelBoss();
  if (!boss) return;
  title->SetText(Global::GetLanguage(boss->Describe));
  // An attack of 120 is shown as 120 with +120 beside it. This value stays undoubled and is the
  // start of the count in DoubleAttack.
  curAttackVal = pellam::CacheDataClass::GetWeiLi(0);
  attackValue->SetNumber(curAttackVal);
  attackValueAdd->SetText(Format("+{0}", curAttackVal));
  showCamera = CreateObject("BossShowCamera");
  // The model may arrive after the panel has been closed, so OnExit needs the handle to stop the
  // load.
  loadTargetCor1 = Orv::Loader::ResLoaderMgr::Instance().LoadAsync(
      Format("Prefabs/TargetShow/{0}", boss->ResourceName),
      BindWeak(&BossShowController::ShowModel, boss));
}

void BossShowController::ShowModel(Row<pellam::TargetDataDefine> boss, Ref<SceneObject> model) {
  const Ref<SceneObject> shown = Instantiate(model, showCamera);
  // The position is set in world space, while rotation and scale are relative to the camera
  // object. A row without values puts the model at the camera's own position, unturned and at
  // scale one.
  shown->SetPosition(VectorOr(boss->ShowPos, showCamera->position()));
  shown->SetLocalEuler(VectorOr(boss->ShowRotate, Vec3()));
  shown->SetLocalScale(VectorOr(boss->ShowScale, Vec3::One()));
}

void BossShowController::OnPlayAD() {
  PyxExt::LogBossShowDoubleAttack();
  PlaySound("UI_BUTTON");
  RewardedAdRequest::Begin(p_root, {.type = pellam::RewardedAdType::DoubleAttackBoss,
                                    .spinner = ad_loading,
                                    .label = ad_icon,
                                    .buttons = {adBtn, closeBtn},
                                    .onReward = BindWeak(&BossShowController::DoubleAttack)});
}

void BossShowController::DoubleAttack() {
  // The factor is assigned, not multiplied in, so a second reward could not raise it to 4. It
  // takes effect here, and the count below only changes the number on the screen.
  pellam::BattleAttributeData::instance().weiliMute = kAttackFactor;
  // The offer can be taken once per show.
  adBtn->SetInteractable(false);
  ad_gray->SetActive(true);
  attackIcon02->SetActive(false);
  attackIcon03->SetActive(true);
  attackValueAdd->SetText("");
  // For an attack of 120 the number runs from 120 to 240 in 0.3 seconds, rounded at each step to
  // stay whole.
  Tween::Value(curAttackVal, pellam::data::Product(kAttackFactor, curAttackVal), kCountUpSeconds,
               BindWeak([this](float value) { attackValue->SetNumber(math::RoundToInt(value)); }));
}

void BossShowController::OnCloseUI() {
  PlaySound("UI_BUTTON");
  UIBaseController::Instance()->CloseController(UITag::BossShow);
}

void BossShowController::OnExit() {
  ShowBattle(true);
  EventBus::Broadcast(kPlay);
  Orv::Util::DragProcessor::IsActivated = true;
  // The load is stopped before the camera goes, because ShowModel places the model under that
  // camera.
  loadTargetCor1.Stop();
  engine::Destroy(showCamera);
}

void BossCallController::Init(const Ref<SceneObject>& root) {
  UISubController::Init(root);
  const Ref<SceneObject> card = root->At("BG_Begin");
  card->ComponentAt<Text>("tips")->SetText(Global::GetLanguage(kCallText));
  bossName = card->ComponentAt<Text>("bossName");
  bossIcon = card->ComponentAt<Image>("bossIcon");
  adBtn = card->ComponentAt<Button>("adBtn");
  closeBtn = card->ComponentAt<Button>("closeBtn");
  ad_icon = card->At("adBtn/icon");
  ad_loading = card->At("adBtn/loading");
  ad_loading->SetActive(false);
  closeBtn->onClick.Set(BindWeak(&BossCallController::OnClickCloseBtn));
  adBtn->onClick.Set(BindWeak(&BossCallController::OnPlayAD));
}

void BossCallController::OnEnter() {
  if (const auto boss = CurrentLevelBoss()) {
    bossName->SetText(Global::GetLanguage(boss->Describe));
    ShowBossIcon(bossIcon, *boss);
  }
}

void BossCallController::OnClickCloseBtn() {
  PlaySound("UI_BUTTON");
  UIBaseController::Instance()->CloseController(UITag::BossCall);
}

void BossCallController::OnPlayAD() {
  PyxExt::LogCallBossWatchAD();
  PlaySound("UI_BUTTON");
  RewardedAdRequest::Begin(p_root, {.type = pellam::RewardedAdType::CallBoss,
                                    .spinner = ad_loading,
                                    .label = ad_icon,
                                    .buttons = {adBtn, closeBtn},
                                    .onReward = BindWeak(&BossCallController::CallBoss)});
}

void BossCallController::CallBoss() {
  const auto boss = CurrentLevelBoss();
  if (!boss) return;
  // Closing comes before the test for the end of the battle, so the panel goes away even if it is
  // too late for the boss.
  UIBaseController::Instance()->CloseController(UITag::BossCall);
  // The battle goes on behind this panel, and may be over by now.
  if (ShootMediator::current()->ended()) return;
  BattleDataSource::Instance().targetManager->LoadTargetToRound(boss, Global::currLevel());
  EventBus::Broadcast(kShowCallBossBtn, false);
  UIBaseController::Instance()->OpenControllerr<BossWaringController>(UITag::BossWaring);
  // Makes the arrows at the screen's edge start afresh. It follows the loading because they are
  // built from the target manager's targets, and the boss is to get one too.
  BattleDataSource::Send(Tarsk::GlobalConstans::UIMessageContent::InitFrisbeeData);
}
