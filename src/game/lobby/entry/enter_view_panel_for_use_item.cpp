/*
 * Runs the entry panel that adds a boss preview, item purchases and an interstitial before the
 * battle. ShowChallenge fills it in, and later changes arrive through EventBus: the end of the
 * draw refreshes the recommendation and gives Play back, and other events open the item panel,
 * hide the guide hand or close this panel. Play passes the stamina check, then the weapon warning,
 * then the interstitial, whose callback NoPopEnterLevel starts the level. Logging, the draw's end
 * and the item panel go by mChallengeID, which the base sets before ShowChallenge.
 */
#include "game/lobby/entry/enter_view_panel_for_use_item.h"
#include "game/battle/items/enter_level_select_item_cell_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/battle/state/battle_data_source.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/finger_guide.h"
#include "game/modes/tasks/task_manager.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/rewards/offers/ad_buy_item_panel.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/pyx_ext.h"

using pellam::AdManager;
using pellam::PyxExt;
using Self = EnterViewPanelForUseItem;

namespace {

constexpr int kLastFollowedLevel = 3;
constexpr int kBossLockedText = 60022;
constexpr int kNoBossText = 60023;
constexpr int kStageText = 108001;

// Empty when the level has no row or names no boss, so callers test the result before using it.
Row<pellam::TargetDataDefine> BossOf(int levelID) {
  const auto level = Tables().GetLevelByID(levelID);
  if (!level || level->bossBeast == 0) return {};
  return Tables().GetTargetDataByID(level->bossBeast);
}

// A ResourceName of Bear loads BossAnimalIcon/Bear.
Asset<Sprite> IconOf(const pellam::TargetDataDefine& boss) {
  return BattleDataSource::GetSprite(Format("BossAnimalIcon/{0}", boss.ResourceName));
}

}  // namespace

REGISTER_COMPONENT(EnterViewPanelForUseItem);

void EnterViewPanelForUseItem::Describe(Type<Self>& type) {
  type.Extends<DrawEntryPanel>()
      .Field("adBuyItemPanel", &Self::adBuyItemPanel)
      .Field("mGuideHand", &Self::mGuideHand)
      .Field("bossEnable", &Self::bossEnable)
      .Field("bossDisable", &Self::bossDisable)
      .Field("bossNormalDisable", &Self::bossNormalDisable)
      .Field("bossNoneDisable", &Self::bossNoneDisable)
      .Field("bossIcon", &Self::bossIcon)
      .Field("bossDisableIcon", &Self::bossDisableIcon)
      .Field("bossName", &Self::bossName)
      .Field("bossNoOpenContent", &Self::bossNoOpenContent)
      .Field("bossNoneContent", &Self::bossNoneContent);
}

void EnterViewPanelForUseItem::OnCreate() {
  if (adBuyItemPanel) adBuyItemPanel->object()->SetActive(false);
  EventBus::AddPermanent(kViewAdForItem, Bind(&Self::OpenAdBuyItemPanel));
  EventBus::AddPermanent(kUseItemCloseGuide, Bind(&Self::SelectItemCloseGuide));
  EventBus::AddPermanent(kCloseRollAnimation, Bind(&Self::RandomAnimationComplete));
  EventBus::AddPermanent(kCloseRollUI, Bind(&Self::CloseRollerUI));
}

void EnterViewPanelForUseItem::RandomAnimationComplete() {
  // The prize meets the recommendation at once, as it does when the panel is opened again.
  if (mChallengeID > 0)
    ShowRecommandInfo(mChallengeID, RewardRandomInfo::GetRewardItemID(mChallengeID));
  OfferPlay();
}

void EnterViewPanelForUseItem::Start() {
  // The panel starts with the flag down; AdSuccess raises it once a draw has been granted.
  if (AdManager::instance) AdManager::instance->IsSkipNextINTER_Ad = false;
  DrawEntryPanel::Start();
}

bool EnterViewPanelForUseItem::IsFollowedLevel() const {
  // With maxlevel 1, levels 2 and 3 are followed, while 1 is already won and 4 lies past the
  // limit.
  return mChallengeID <= kLastFollowedLevel &&
         mChallengeID > Orv::Data::PlayerProxy::instance().maxlevel();
}

void EnterViewPanelForUseItem::ShowChallenge(const pellam::ChallengeDataDefine& challenge) {
  const int id = challenge.ID;
  if (IsFollowedLevel()) PyxExt::LogLevelUI(PyxExt::LevelUIStep::levelPanel, id);
  const int rewardID = RewardRandomInfo::GetRewardItemID(id);
  Global::SetCurrLevel(id);
  ShowRecommandInfo(id, rewardID);
  ShowLevel(challenge, Format(Global::GetLanguage(kStageText, "STAGE {0}"), id));
  // Has to precede EnterAniPlay, which uses the stored-prize flag set here to decide whether Play
  // is shown.
  CheckTrialWeapon(id, rewardID);
  // As a child of Play, the finger comes and goes with the button.
  FingerGuide::CloseGuid();
  FingerGuide::ShowGuideHand(btnPlay->object(), {}, FingerGuide::FingerDirection::Right, false);
  EnterAniPlay(id);
  ShowBoss(id);
}

void EnterViewPanelForUseItem::ShowBoss(int levelID) {
  const int firstBossLevel = Tarsk::GlobalConstans::bossOpenLevel();
  // There are three outcomes. If bosses open at level 10, level 8 is locked and previews the boss
  // of level 10, level 12 with bossBeast 0 shows the no-boss text, and level 12 with a boss shows
  // its name and icon.
  const bool locked = levelID < firstBossLevel;
  const bool present = !locked && Tables().GetLevelByID(levelID)->bossBeast != 0;
  bossEnable->SetActive(present);
  bossDisable->SetActive(!present);
  bossNormalDisable->SetActive(locked);
  bossNoneDisable->SetActive(!locked);

  if (locked) {
    bossNoOpenContent->SetText(Format(Global::GetLanguage(kBossLockedText), firstBossLevel));
    if (const auto boss = BossOf(firstBossLevel)) bossDisableIcon->SetSprite(IconOf(*boss));
  } else if (!present) {
    bossNoneContent->SetText(Global::GetLanguage(kNoBossText));
  } else if (const auto boss = BossOf(levelID)) {
    bossName->SetText(Global::GetLanguage(boss->Describe));
    bossIcon->SetSprite(IconOf(*boss));
  }
}

void EnterViewPanelForUseItem::AdSuccess() {
  // Runs for the free first draw as well as after an ad, so both raise the flag and advance the
  // task.
  AdManager::instance->IsSkipNextINTER_Ad = true;
  DrawEntryPanel::AdSuccess();
  TaskManager::Instance().UpdateTaskPrograss(TaskManager::TaskConditionType::WatchRollerAD);
}

void EnterViewPanelForUseItem::OnClickEnter() {
  // Only the first press counts, as entering is never reset. The stamina offer and the weapon
  // warning both destroy this panel, so neither needs a second press here.
  if (std::exchange(entering, true)) return;
  FingerGuide::CloseGuid();
  if (RefuseWithoutStamina() || OpenAttributePop()) return;
  AdManager::instance->TryPlayInterstitialAd(Bind(&Self::NoPopEnterLevel),
                                             pellam::InterstitialAdType::LEVEL_BEGIN);
}

void EnterViewPanelForUseItem::NoPopEnterLevel() {
  if (IsFollowedLevel()) PyxExt::LogLevelUI(PyxExt::LevelUIStep::ClickPlay, mChallengeID);
  OnEnterLevel();
  AnnounceBattle();
}

void EnterViewPanelForUseItem::OpenAdBuyItemPanel(int itemID, Asset<Sprite> icon) {
  if (!adBuyItemPanel) return;
  adBuyItemPanel->object()->SetActive(true);
  adBuyItemPanel->ShowADItem(itemID, mChallengeID, icon, mainAni);
  // A quarter turn stands the prize box edge-on, so that it does not show beside the item panel.
  ani->object()->SetLocalEuler({0, -90, 0});
}

void EnterViewPanelForUseItem::SelectItemCloseGuide() {
  if (mGuideHand) mGuideHand->SetActive(false);
}
