/*
 * Runs the draw on screen, from filling the strip to storing the prize. The prize is chosen when
 * one of the SetExhibitionInfo methods fills the cells, so the roll only plays towards a known
 * result. PlayRandomAni starts a chain of timed calls: StopRoll follows after two seconds, and its
 * last callback stores the prize, raises the draw number, swaps in the reward display and
 * broadcasts the end. One of the SetExhibitionInfo methods therefore has to run before
 * PlayRandomAni. A reward stored earlier skips all this and goes straight to the display.
 */
#include "game/rewards/draw/random_draw_manager.h"
#include "game/lobby/entry/enter_view_panel_for_use_item.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/rewards/draw/level_draw.h"
#include "game/rewards/draw/reward_item_roll_ctrl.h"
#include "game/rewards/pictures.h"

namespace {

constexpr char kRollClip[] = "RandomRotateAni";
constexpr char kStopClip[] = "RandomAnimation";
constexpr char kRollSound[] = "SE_ROLL";
constexpr char kStopSound[] = "SE_ROLL_STOP";
constexpr float kRollSeconds = 2;
constexpr float kSettleSeconds = 0.5f;
constexpr float kLockTipSpeed = 0.5f;

Asset<Sprite> LoadSprite(int rewardId) {
  // CoinMultiplier is above 1 for every id from 100 up, so 100 loads "100New" and the stage reward
  // 301 loads "301New", while weapon 26 loads "26".
  const bool isCoinBuff = RewardRandomInfo::CoinMultiplier(rewardId) > 1;
  return TemplatePicture(
      Format("Weapon/RandomDrawWeaponIcon/{0}{1}", rewardId, isCoinBuff ? "New" : ""));
}

}  // namespace

REGISTER_COMPONENT(RandomDrawManager);

void RandomDrawManager::Describe(Type<RandomDrawManager>& type) {
  type.Field("rewardRollList", &RandomDrawManager::rewardRollList)
      .Field("randomAni", &RandomDrawManager::randomAni)
      .Field("ani", &RandomDrawManager::ani)
      .Field("rewardDisplay", &RandomDrawManager::rewardDisplay)
      .Field("rewardImg", &RandomDrawManager::rewardImg)
      .Field("buffImg", &RandomDrawManager::buffImg)
      .Field("go_Hand", &RandomDrawManager::go_Hand)
      .Field("adTip", &RandomDrawManager::adTip)
      .Field("btn_AD", &RandomDrawManager::btn_AD);
}

void RandomDrawManager::Validate() const {
  // Both SetExhibitionInfo methods index the list up to kCells - 1.
  if (rewardRollList.size() != LevelDraw::kCells) ReportFault("the strip needs seven cells");
}

void RandomDrawManager::OnDestroy() {
  // Both sounds are loops, so they would not end by themselves if the panel went away in the
  // middle of a roll. `rolling` is not set back, so this also runs after a finished one.
  if (!rolling) return;
  StopSound(kRollSound);
  StopSound(kStopSound);
}

void RandomDrawManager::SetExhibitionInfo(int levelID) {
  const LevelDraw draw = LevelDraw::ForLevel(levelID);
  level = levelID;
  rewardItemId = draw.rewardItemId;
  const auto ids = draw.SetItemSortOrder();
  for (int cell = 0; cell < LevelDraw::kCells; ++cell) {
    rewardRollList.at(cell)->SetRewardNativeSize(ids[cell], LoadSprite(ids[cell]));
  }
}

void RandomDrawManager::SetExhibitionInfo_stage(int stageID) {
  const auto& prizes = RewardRandomInfo::kStageRewards;
  // Level 0 marks a stage draw; OnClickRewardAd tests it to choose the record to write.
  level = 0;
  stageLevel = stageID;
  rewardItemId = Random::Pick(prizes);
  for (int cell = 0; cell < LevelDraw::kCells; ++cell) {
    const bool wins = cell == LevelDraw::kWinningCell;
    // Cells 0 to 2 and 4 to 6 show the three prizes in order, as 4 % 4 starts again at 0. Index 3
    // would lie past the prizes, but that is the winning cell, which takes the prize itself.
    const int pictured = wins ? rewardItemId : prizes.at(cell % (LevelDraw::kWinningCell + 1));
    // The other cells get id 0 and so carry no label.
    rewardRollList.at(cell)->SetReward80size(wins ? rewardItemId : 0, LoadSprite(pictured));
  }
}

void RandomDrawManager::PlayRandomAni() {
  if (std::exchange(rolling, true)) return;
  go_Hand->SetActive(false);
  adTip->SetActive(false);
  btn_AD->SetInteractable(false);
  // Prepares the picture now; ShowStoredReward turns on rewardDisplay when the roll is over.
  ShowPrize(rewardItemId, rewardItemId >= RewardRandomInfo::kDoubleCoins);
  randomAni->Restart(kRollClip);
  LoopSound(kRollSound);
  CallAfter(kRollSeconds, Bind(&RandomDrawManager::StopRoll));
}

void RandomDrawManager::StopRoll() {
  StopSound(kRollSound);
  LoopSound(kStopSound);
  randomAni->Restart(kStopClip);
  const float length = randomAni->Length(kStopClip);
  CallAfter(length, [] { StopSound(kStopSound); });
  // Counted from the same moment as the sound's stop, so this runs half a second after the clip
  // and its sound have ended.
  CallAfter(length + kSettleSeconds, Bind([this] {
              PlaySound("SE_PITH_ON");
              // The prize is stored before the broadcast, so a listener can already read it. The
              // draw number goes up only here, so a roll that doesn't get this far leaves the odds
              // of the next draw unchanged.
              OnClickRewardAd();
              RewardRandomInfo::SetRandomCount(RewardRandomInfo::RandomCount() + 1);
              ShowStoredReward();
              EventBus::Broadcast(kCloseRollAnimation);
            }));
}

void RandomDrawManager::OnClickRewardAd() {
  if (level == 0 && stageLevel > 0) {
    RewardRandomInfo::SetRewardID_stage(stageLevel, rewardItemId);
  } else {
    RewardRandomInfo::SetRewardID(level, rewardItemId);
  }
}

void RandomDrawManager::PlayTipAni() {
  randomAni->SetSpeed("RandomLevelUnlock", kLockTipSpeed);
  randomAni->Play("RandomLevelUnlock");
}

void RandomDrawManager::PlayEnterAni(int panelLevel, int getAwardLevel) {
  // On any other level the tip is all that appears: no unlock clip, no hand, and btn_AD is left as
  // it is.
  if (panelLevel != getAwardLevel) return adTip->SetActive(true);
  randomAni->Restart("RandomUnlockAni");
  CallAfter(randomAni->Length("RandomUnlockAni"), Bind([this] {
              go_Hand->SetActive(true);
              ani->Play("RewardHandAni");
              btn_AD->SetInteractable(true);
            }));
}

void RandomDrawManager::OnHaveBeenRewarded(LotteryResults result, int rewardID) {
  if (result == LotteryResults::RewardNone) {
    // The pictures stay as they were, but the draw still gives way to the reward display below.
    Log::Error("===========State is wrong");
  } else {
    ShowPrize(rewardID, result == LotteryResults::RewardBuff);
  }
  ShowStoredReward();
}

void RandomDrawManager::OnHaveBeenRewarded_stage(int rewardID) {
  ShowPrize(rewardID, false);
  ShowStoredReward();
}

void RandomDrawManager::ShowPrize(int rewardID, bool isBuff) {
  ShowPicture(isBuff ? buffImg : rewardImg, WeaponPicture(rewardID));
}

void RandomDrawManager::ShowStoredReward() {
  object()->SetActive(false);
  rewardDisplay->SetActive(true);
}
