/*
 * Runs the level-entry panel around a random draw, for either a numbered challenge or a stage.
 * showEnterView stores the record and worker; the lookup of a stored reward then sets isHasTrial,
 * and EnterAniPlay decides from that and from getAwardLevel which buttons to offer. The prize
 * button leads through OnClickAd to AdSuccess, which locks the buttons and starts the draw, and
 * OfferPlay brings Play back. Entering ends in OnEnterLevel, which hands the record to the worker,
 * after the stamina and weapon checks that subclasses call.
 */
#include "game/lobby/entry/draw_entry_panel.h"

#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/level_enter_info_pop.h"
#include "game/lobby/entry/level_ui_data.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/draw/random_draw_manager.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/services/contrast_test.h"

namespace {

constexpr int kUnmetAttributeText = 60011;
constexpr int kFewestBullets = 4;

// Tells whether the player has picked something other than the default rifle or shotgun, which
// EquipBestWeapon then respects. Any other kind answers false, so its weapon may be replaced.
bool CarriesOwnChoice(int kind) {
  const int inUse = Profile().GetWeaponInUse(kind);
  switch (static_cast<Global::WeaponType>(kind)) {
    case Global::WeaponType::Riflt:
      return inUse != UIManager::defaultRifltId;
    case Global::WeaponType::Shotgun:
      return inUse != UIManager::defaultShotGunId;
    default:
      return false;
  }
}

}  // namespace

void DrawEntryPanel::Describe(Type<DrawEntryPanel>& type) {
  using Self = DrawEntryPanel;
  type.Extends<EntryPanelFrame>()
      .Field("randomManager", &Self::randomManager)
      .Field("goUnlock", &Self::goUnlock)
      .Field("unlockTip", &Self::unlockTip)
      .Field("lvTip_Cn", &Self::lvTip_Cn)
      .Field("lvTip_En", &Self::lvTip_En)
      .Field("StageIcon", &Self::StageIcon)
      .Field("gatlin", &Self::gatlin)
      .Field("recommandPanel", &Self::recommandPanel)
      .Field("recommandName", &Self::recommandName)
      .Field("recommandVal", &Self::recommandVal)
      .Field("maskBtn", &Self::maskBtn)
      .Field("m_stateImage", &Self::m_stateImage)
      .Field("m_stateNoImage", &Self::m_stateNoImage);
}

void DrawEntryPanel::Start() {
  EntryPanelFrame::Start();
  maskBtn->onClick.Add(Bind(&EntryPanelFrame::CloseSelf));
  m_stateNoImage->onClick.Add(
      [] { Global::TipOfNoEnoughCoin()->TipsOfDIY(Global::GetLanguage(kUnmetAttributeText)); });
}

void DrawEntryPanel::showEnterView(StageWrapperData record, LevelWorker worker) {
  mWrapperData = std::move(record);
  mLoadWoker = std::move(worker);
  unlockTip->SetSprite(Global::isCnVersion ? lvTip_Cn : lvTip_En);
  StageIcon->SetActive(!mWrapperData.challengeData);
  if (!mWrapperData.challengeData) return ShowStage();
  // Set before ShowChallenge, since overrides read it. For a stage it stays 0.
  mChallengeID = mWrapperData.challengeData->ID;
  ShowChallenge(*mWrapperData.challengeData);
}

void DrawEntryPanel::ShowStage() {
  CheckTrialWeapon_stage(mWrapperData.stageID);
  ShowWeapon(gatlin);
  StageNum->SetText("");
  EnterAniPlay(mWrapperData.stageInsertIndex);
}

int DrawEntryPanel::ShowRecommandInfo(int levelID, int rewardID) {
  // Kept even when nothing is recommended, because the stamina offer needs the level too.
  mLevelID = levelID;
  const auto wanted = pellam::ContrastTest::IsWeaponLevelUp()
                          ? LevelUIData::AttributesOf(levelID)
                          : std::vector<LevelUIData::Attribute>();
  const int value = wanted.empty() ? 0 : wanted.front().currentValue;
  recommandPanel->SetActive(value > 0);
  if (wanted.empty()) return 0;

  // A stored prize counts as meeting the recommendation. With currentValue 40, isSatisfy false and
  // rewardID 0, the value is shown as unmet and the warning is armed; a rewardID of 8 turns both
  // around.
  const bool met = rewardID > 0 || wanted.front().isSatisfy;
  mDisplayEnterPop = !met;
  recommandContent = wanted.front().content;
  recommandName->SetText(recommandContent);
  ShowRecommendedValue(value, met);
  m_stateImage->SetActive(met);
  m_stateNoImage->object()->SetActive(!met);
  return value;
}

void DrawEntryPanel::CheckTrialWeapon(int levelID, int rewardID) {
  isHasTrial = rewardID != 0;
  if (!randomManager) return;
  if (isHasTrial) {
    randomManager->OnHaveBeenRewarded(RewardRandomInfo::GetRewardType(rewardID), rewardID);
  } else {
    randomManager->SetExhibitionInfo(levelID);
  }
}

void DrawEntryPanel::CheckTrialWeapon_stage(int stageID) {
  const int rewardID = RewardRandomInfo::GetRewardItemID_stage(stageID);
  isHasTrial = rewardID != 0;
  if (!randomManager) return;
  if (isHasTrial) {
    randomManager->OnHaveBeenRewarded_stage(rewardID);
  } else {
    randomManager->SetExhibitionInfo_stage(stageID);
  }
}

// Sorts the level into three cases. With getAwardLevel 13, level 12 shows the unlock hint and a
// plain entrance, 13 shows the hint and hides Play unless a prize is stored, and 14 offers Play
// beside the prize. A layout without randomManager gets the plain entrance at every level.
void DrawEntryPanel::EnterAniPlay(int level) {
  goUnlock->SetActive(level <= getAwardLevel);
  if (level < getAwardLevel || !randomManager) {
    if (randomManager) randomManager->PlayTipAni();
    mainAni->Restart();
    return;
  }
  // The first draw is free, and Play waits until it has been taken.
  const bool firstDraw = level == getAwardLevel;
  btnPlay->object()->SetActive(!firstDraw || isHasTrial);
  if (firstDraw) btnAD->SetInteractable(false);
  PlayPrizeEntrance();
  if (!isHasTrial) randomManager->PlayEnterAni(level, getAwardLevel);
}

void DrawEntryPanel::OnClickAd() {
  if (!randomManager) return;
  const int position = mWrapperData.challengeData ? mChallengeID : mWrapperData.stageInsertIndex;
  if (position < getAwardLevel) {
    randomManager->PlayTipAni();
  } else if (position == getAwardLevel) {
    AdSuccess();
  } else {
    // Play is handed over as the button to block during the request. If the ad fails, OfferPlay
    // makes it usable again, so the player can still enter.
    WatchAdForPrize({btnPlay}, BindWeak(&DrawEntryPanel::AdSuccess),
                    BindWeak(&DrawEntryPanel::OfferPlay));
  }
}

// Both buttons are switched off so that the draw is neither started twice nor skipped. OnClickAd
// has already ruled out a missing randomManager.
void DrawEntryPanel::AdSuccess() {
  btnAD->SetInteractable(false);
  btnPlay->SetInteractable(false);
  randomManager->PlayRandomAni();
}

void DrawEntryPanel::OfferPlay() {
  btnPlay->SetInteractable(true);
  btnPlay->object()->SetActive(true);
}

bool DrawEntryPanel::OpenAttributePop() {
  if (!pellam::ContrastTest::IsWeaponLevelUp() || !mDisplayEnterPop) return false;
  const auto pop = CreateObject("Prefabs/WeaponUpdate/LeveLEnterInfo_Pop")
                       ->ComponentInChildren<LeveLEnterInfo_Pop>();
  pop->SetAttributeData({{.currentValue = recommandVal->text(), .content = recommandContent}},
                        mLevelID, mLoadWoker);
  pop->enterEvent = Bind([this] { OnEnterLevel(); });
  Destroy(object());
  return true;
}

bool DrawEntryPanel::RefuseWithoutStamina() {
  if (LevelEntry::HasStamina()) return false;
  LevelEntry::OfferStamina(mLevelID);
  Destroy(object());
  return true;
}

bool DrawEntryPanel::OnEnterLevel() {
  if (!mLoadWoker) return false;
  GameView::IsOpenWindEnter = false;
  mLoadWoker(mWrapperData);
  return true;
}

void DrawEntryPanel::EquipBestWeapon(const StageWrapperData& record) {
  if (!record.challengeData) return;
  const int level = record.challengeData->ID;
  // A weapon prize already stored for the level takes precedence, so the weapon in use is left
  // alone.
  if (RewardRandomInfo::GetRewardType(RewardRandomInfo::GetRewardItemID(level)) ==
      LotteryResults::RewardWeapon)
    return;
  const int kind = Tables().GetLevelByID(level)->fittedWeapon;
  if (CarriesOwnChoice(kind)) return;

  const pellam::WeaponDefine* best = nullptr;
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon <= 0 || weapon.weaponType != kind || !Profile().IsWeaponOwn(weapon.id))
      continue;
    if (Profile().GetWeaponBulletCount(weapon.id) < kFewestBullets) continue;
    // The highest orderNum wins, and a tie keeps the earlier row. Of owned weapons with orderNum
    // 2, 4 and 5 holding 10, 6 and 3 bullets, the last falls short of kFewestBullets, so 4 is
    // chosen. With no candidate the weapon in use stays.
    if (!best || weapon.orderNum > best->orderNum) best = &weapon;
  }
  if (best) Profile().SetWeaponInUse(best->id);
}
