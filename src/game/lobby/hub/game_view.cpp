/*
 * Builds the lobby's combat tab and switches it between the level map and a battle's result. After
 * Create, a "ready" notification makes the mediator call showLevels or showWinOrlose. Result
 * screens load asynchronously, so the battle's data and the retry action wait in members until
 * loadFinished passes them on. loadFinished hides the hub and the tab bar, and ReturnToMap shows
 * them again. The tab bar is optional, so code that uses it tests for it first.
 */
#include "game/lobby/hub/game_view.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/dialogs/mute_switches.h"
#include "game/lobby/hub/cs_game_view.h"
#include "game/lobby/hub/game_bg_view.h"
#include "game/lobby/hub/game_mediator.h"
#include "game/lobby/map/map_view.h"
#include "game/lobby/ui_manager.h"
#include "game/results/screen/battle_result_panel.h"
#include "game/results/settlement/settle_panel_of_golds.h"
#include "game/rewards/widgets/currency_ani_ctrl.h"
#include "game/rewards/widgets/ui_get_tips.h"
#include "game/services/contrast_test.h"
#include "game/services/store/ad_block_panel.h"

using Orv::Data::PlayerProxy;
using pellam::ContrastTest;
using Tab = UIBookMarkPanel::UIBtnType;

namespace {

constexpr char kRoomResultPanel[] = "Unpack/Dungeon/BattleResultPanelVertical";
constexpr char kRoomSettlement[] = "Unpack/Dungeon/SettlementPanelPractice";

// The settings move into the place of the rating button when that is gone.
constexpr Vec2 kRatingButtonStep{0, 100};

// Init comes with the current setting so that the switches start in the right position. The
// toggles are static functions and do not tie a dialog to one mediator.
void Connect(MuteSwitches& switches) {
  switches.Init(GameMediator::muteSetting());
  switches.SwitchBGM = GameMediator::SwitchBgm;
  switches.SwitchSound = GameMediator::SwitchSound;
}

// An ID missing from the table counts as incomplete. Reaching the maximum is enough: 10 fragments
// of 10 are complete.
bool IsComplete(int equipmentID) {
  const auto equipment = Tables().GetMateEquipmentByID(equipmentID);
  return equipment && Profile().GetEquipmentFragments(equipmentID) >= equipment->maxFragmentCount;
}

void AllowWind() { GameView::IsOpenWindEnter = true; }

}  // namespace

REGISTER_COMPONENT(GameView);
// Sets the flag back in the reset phase, so a false written elsewhere holds only until this step
// runs again.
REGISTER_FRAME_STEP(Phase::Reset, 0, AllowWind);

// The constant exists only so that Install runs during static initialisation. Nothing reads it,
// hence the attribute.
[[maybe_unused]] static const bool kReplaysMapForGiftPacks =
    AdBlockPanel::replayMap.Install([] { GameView::Create()->bGView->PlayAni(); });

void GameView::Describe(Type<GameView>& type) {
  // Templates refer to these members by the strings, so the odd spellings must stay as they are
  // even if a member is renamed.
  type.Field("bGView", &GameView::bGView)
      .Field("GoSettings", &GameView::GoSettings)
      .Field("Plugin", &GameView::Plugin)
      .Field("currencyAniCtrl", &GameView::currencyAniCtrl)
      .Method("EnterShop", &GameView::EnterShop)
      .Method("OnEnterActualCombat", &GameView::OnEnterActualCombat)
      .Method("showOrHideFullSettins", &GameView::showOrHideFullSettins);
}

// A previous root is gone when this returns, so callers must not keep using a reference to it.
Ref<GameView> GameView::Create() {
  // Only one root can hold the mediator, and one that is being closed would hold it to the frame's
  // end.
  if (const auto old = Scenes::FindComponent<GameView>(Search::All)) DestroyNow(old->object());
  return CreateObject<GameView>(ContrastTest::IsNoStab() ? "UnPack/GameRootNew2"
                                                         : "UnPack/GameRootNew");
}

void GameView::ReopenMap() {
  Ref<GameView> view;
  if (const auto bar = Scenes::FindComponent<UIBookMarkPanel>()) {
    bar->OnClickBtnTargetPractice();
    // The press may have replaced the root, so the view is looked up only afterwards. It can be
    // empty, which the test below allows for.
    view = Scenes::FindComponent<GameView>();
  } else {
    view = Create();
    // The root must exist first, because the mediator answers by filling its view.
    Notify("ready");
  }
  if (!view) return;
  if (const auto background = view->object()->ComponentInChildren<GameBGView>())
    background->PlayAni();
}

void GameView::OnCreate() {
  // Zero means that no weapon is waiting. The value is cleared once used, so the next root does
  // not put the same weapon in hand again.
  if (const int weapon = UIManager::CurrUseWeapon(); weapon != 0) {
    Profile().SetWeaponInUse(weapon);
    UIManager::SetCurrUseWeapon(0);
  }
  if (Global::assessmentLevel() == -1)
    GoSettings->SetAnchoredPosition(GoSettings->anchoredPosition() + kRatingButtonStep);
}

void GameView::Start() { ShowMateTip(CheckMateState0()); }

void GameView::registerMediator() {
  // The settings must carry MuteSwitches, as the result is used untested. The two dialogs below
  // may be absent, and SetVoiceSet skips them then.
  Connect(*GoSettings->GetComponent<MuteSwitches>());
  SetVoiceSet(VOICE_COMBAT);
  SetVoiceSet(VOICE_TARGET_PRACTICE);
}

void GameView::SetVoiceSet(std::string_view name) {
  const Ref<SceneObject> dialog = Scenes::Find(name);
  if (const auto switches = dialog ? dialog->GetComponent<MuteSwitches>() : nullptr)
    Connect(*switches);
}

void GameView::showLevels(const std::vector<StageWrapperData>& challenges, LevelWorker worker) {
  bGView->HideResultBg();
  // Remembers whether the map was there before this call. A second call refills the same map and
  // does not fly gained items again.
  const bool placed = challengeView != nullptr;
  if (!placed) {
    challengeView = CreateObject<MapView>(
        ContrastTest::IsOriginalMap() ? "UnPack/Challenge_Map1" : "UnPack/Challenge_Map", Plugin);
    challengeView->currencyAniCtrl = currencyAniCtrl;
  }
  challengeView->showChallenge(challenges, std::move(worker));
  if (!placed) CheckGetItems();
}

void GameView::showWinOrlose(Action<> tryMore) {
  const PlayerProxy& proxy = PlayerProxy::instance();
  // Kept as a copy, since the panel appears only after the load and the proxy may have moved on by
  // then.
  mParam = proxy.shootParam();
  // A dropped key counts only if the battle did not end in the Fail phase.
  if (mParam.dropKey && mParam.phase != Orv::Data::ShootPhase::Fail)
    Profile().SetLevelKey(proxy.param().choosenFieldID, mParam.targetId);
  bGView->showWinOrLoseBg(mParam);
  enterLevelJob = std::move(tryMore);

  // Every game type other than TargetPractice gets the room battle's panel.
  const char* path = proxy.param().gameType == GameType::TargetPractice ? "Unpack/BattleResultPanel"
                                                                        : kRoomResultPanel;
  if (!Resources::Template(path)) return Notify("ready");
  // Bound weakly, because the root may be destroyed while the panel is still loading.
  Orv::Loader::ResLoaderMgr::Instance().LoadAsync(path, BindWeak(&GameView::loadFinished));
}

// Must follow showWinOrlose, whose stored result and retry action loadFinished hands to this
// screen too.
void GameView::ShowRoomSettlement() {
  if (!Resources::Template(kRoomSettlement)) return Notify("ready");
  Orv::Loader::ResLoaderMgr::Instance().LoadAsync(kRoomSettlement,
                                                  BindWeak(&GameView::loadFinished));
}

void GameView::loadFinished(Ref<SceneObject> panel) {
  // Child 0 has to remain the hub. ReturnToMap finds it by the same index, and the screen is added
  // as a further child.
  object()->Child(0)->SetActive(false);
  if (uiBookMarkPanel) uiBookMarkPanel->object()->SetActive(false);
  const Ref<SceneObject> screen = Instantiate(panel, object());
  screen->StretchToParent();
  // One loader serves several kinds of screen, and the component found on the panel decides which
  // call it gets.
  if (const auto result = screen->GetComponent<BattleResultPanel>())
    result->ShowWinOrLose(mParam, enterLevelJob);
  if (const auto golds = screen->GetComponent<SettlePanelOfGolds>())
    golds->showWinOrLose(mParam, enterLevelJob);
  if (const auto rooms = screen->GetComponent<RoomResultScreen>()) {
    // Set before the call, so that the screen can already reach the lobby while it shows the
    // result. It gets no retry action.
    rooms->gameView = this;
    rooms->showWinOrLose(mParam);
  }
}

// Does not remove the result screen, so whoever calls this has to close it.
void GameView::ReturnToMap() {
  object()->Child(0)->SetActive(true);
  bGView->PlayAni();
  if (!uiBookMarkPanel) return;
  uiBookMarkPanel->object()->SetActive(true);
  uiBookMarkPanel->PlayEnterAni();
}

// A zero vector means that there is no target. Otherwise the button gives x and z and the shared
// marker gives y: a button at (300, 40, 0) and a marker at height 120 give (300, 120, 0).
Vec3 GameView::FlyTarget(Tab tab) const {
  if (!uiBookMarkPanel || uiBookMarkPanel->UIBtnDic.empty()) return {};
  const Vec3 button = uiBookMarkPanel->UIBtnDic.at(tab)->position();
  return {button.x, uiBookMarkPanel->posY->position().y, button.z};
}

void GameView::CheckGetItems() {
  const Vec3 transMate = FlyTarget(Tab::BtnMate);
  const Vec3 transWeapon = FlyTarget(Tab::BtnWeapon);
  // Leaves before the list is cleared, so without a tab bar the gains stay listed for a later map.
  if (!ContrastTest::AddGameMate() || transMate == Vec3() || transWeapon == Vec3()) return;

  std::vector<UIGetItem> items;
  for (const auto& [id, item] : UIManager::Gains().UIGetItems) {
    if (item.type != UIGetTips::AddBullet && item.type != UIGetTips::Other) items.push_back(item);
  }
  // Clears the skipped kinds as well. Of five gains with two AddBullet items, three fly and none
  // of the five remains.
  UIManager::Gains().UIGetItems.clear();
  if (items.empty()) return;

  const auto tips = CreateObject<UIGetTips>("UnPack/UIGetTips");
  tips->maxCount = static_cast<int>(items.size());
  tips->InitPos(tips->maxCount);
  for (const UIGetItem& item : items)
    tips->OnInIt(item, {}, transWeapon, transMate, FlyTarget(Tab::BtnTargetPractice));
}

// A mate with no equipment listed counts as complete, since all_of is true for an empty list, and
// raises the red point until it is owned.
bool GameView::CheckMateState0() {
  return std::ranges::any_of(Tables().GameMate, [](const pellam::GameMateDefine& mate) {
    return Profile().MateState(mate.ID) != pellam::MateState::MateOwn &&
           std::ranges::all_of(mate.equipments, IsComplete);
  });
}

// Looks at temporary fragments alone, so it can be true for a mate that is already owned.
bool GameView::CheckMateState() {
  return std::ranges::any_of(Tables().GameMate, [](const pellam::GameMateDefine& mate) {
    return std::ranges::any_of(mate.equipments,
                               [](int id) { return Profile().GetTempEquipmentFragments(id) > 0; });
  });
}

void GameView::ShowMateTip(bool show) {
  if (!uiBookMarkPanel || uiBookMarkPanel->UIBtnDic.empty()) return;
  uiBookMarkPanel->UIBtnDic.at(Tab::BtnMate)->At("Icon/RedPoint")->SetActive(show);
}

void GameView::EnterShop() {
  UIManager::CancelCurrCoroutine();
  // The lobby is destroyed only after the backpack has opened. A missing template leaves it
  // standing, with just the coroutine cancelled.
  if (!OpenIfPresent("UnPack/BackpackPanelNew")) return;
  Global::SetCurrLevel(0);
  Destroy(object());
  UIManager::HandleTempCurrency();
}

void GameView::OnEnterActualCombat() { EventBus::Broadcast(kEnterLevelCS, 0); }

void GameView::DoJobPractice(int stageId) {
  LevelEntry::Start({.level = stageId, .type = GameType::ActualCombat, .hand = Hand::RightHand});
}

// Only cancels the running coroutine; it does not touch the settings.
void GameView::showOrHideFullSettins() { UIManager::CancelCurrCoroutine(); }

void GameView::GetAllWeapon() {
  const auto known = Profile().weapons();
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    // Grants only weapons that the profile already lists and that the table marks as common; the
    // others are skipped.
    if (weapon.isCommon > 0 && known.contains(weapon.id)) Profile().SetWeaponOwn(weapon.id);
  }
}
