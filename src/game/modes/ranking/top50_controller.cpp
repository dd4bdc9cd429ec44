/*
 * Lists the round's entries whose times have already passed, shows the player's own row below them
 * and runs the clock of the current attempt. The rows are created by the first OpenRanking and
 * refilled by later calls, while OnEnable and OnDisable start and stop the clock as the object is
 * shown and hidden. A confirmed reset comes back through OnRankReset, which passes it on to the
 * ranking panel. A new round arrives as an event, and its callback waits in dojob until the list
 * is closed.
 */
#include "game/modes/ranking/top50_controller.h"

#include "engine/messaging/event_bus.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_panel.h"
#include "game/modes/ranking/ranking_reward_panel.h"

REGISTER_COMPONENT(Top50Controller);
REGISTER_COMPONENT(RankingCellController);

namespace {

constexpr int kRulesText = 30006;
constexpr int kNotEnoughText = 116030;
constexpr float kOffAlpha = 0.7f;
constexpr float kMedalPlaceY = -3.5f;
constexpr float kPlainPlaceY = 1;

}  // namespace

void Top50Controller::Describe(Type<Top50Controller>& type) {
  using Self = Top50Controller;
  type.Field("resetBtn", &Self::resetBtn)
      .Field("closeBtn", &Self::closeBtn)
      .Field("tipsBtn", &Self::tipsBtn)
      .Field("btnCloseTip", &Self::btnCloseTip)
      .Field("goTip", &Self::goTip)
      .Field("textTip", &Self::textTip)
      .Field("playerConsumeTime", &Self::playerConsumeTime)
      .Field("cellParent", &Self::cellParent)
      .Field("awardList", &Self::awardList)
      .Field("rankPrefab", &Self::rankPrefab)
      .Field("mRankingCell", &Self::mRankingCell);
}

void Top50Controller::OnCreate() {
  goTip->SetActive(false);
  rankPrefab->SetActive(false);
  resetBtn->onClick.Add(Bind(&Top50Controller::OnClickReset));
  closeBtn->onClick.Add(Bind(&Top50Controller::OnClickClose));
  tipsBtn->onClick.Add(Bind(&Top50Controller::OnClickTips));
  btnCloseTip->onClick.Add(Bind(&Top50Controller::OnClickCloseTip));
  // Prizes and labels are matched by index, so awardList has to hold its labels in this order:
  // first, second, places 3 to 10, places 11 to 50. The loop stops at the shorter of the two.
  const int prizes[] = {RankingManager::Top1_AwardGold, RankingManager::Top2_AwardGold,
                        RankingManager::Top3_10_AwardGold, RankingManager::Top11_50_AwardGold};
  for (size_t i = 0; i < awardList.size() && i < std::size(prizes); ++i)
    awardList[i]->SetNumber(prizes[i]);
  textTip->SetText(Global::GetLanguage(kRulesText));
  // Subscribed here and not in OnEnable, so that OnDisable has nothing to undo and a round change
  // does not depend on the list being shown.
  EventBus::AddPermanent(kRankingRefreshRankingPanel, Bind(&Top50Controller::OnRoundReset));
}

void Top50Controller::OpenRanking() {
  const int64_t elapsed = int64_t{pellam::Utils::timestamp()} - Profile().RankActRefreshTime();
  // Has to run before RankDatas is read below, so that the rows show the entries as this call
  // leaves them.
  RankingManager::Instance().BuildRanking();
  // The pool is built once at its full size; entries beyond it get no row, and rows without an
  // entry are blanked.
  if (mTop50.empty()) {
    for (int i = 0; i < RankingManager::RankingRealCount; ++i) {
      const Ref<SceneObject> row = Instantiate(rankPrefab, cellParent);
      row->SetName(Format("Row{0}", i + 1));
      row->SetActive(true);
      mTop50.push_back(row->GetComponent<RankingCellController>());
    }
  }
  const std::vector<pellam::RankData> entries = Profile().RankDatas();
  // Places come from this counter and not from the row index. With times of 100, 200 and 900 and
  // 500 seconds gone, the first two rows get places 1 and 2 and the third stays empty. The entries
  // need to be sorted by time for the places to be right.
  int listed = 0;
  for (size_t i = 0; i < mTop50.size(); ++i) {
    // Robots show up as their times pass in the round.
    if (i < entries.size() && entries[i].ConsumeTime < elapsed) {
      mTop50[i]->InitRankingData(&entries[i], listed);
      // A RobotID of 0 marks the player. The stored place counts from 1, and SetSelfInfo reads it
      // back, which is why the own row is filled after the loop.
      if (entries[i].RobotID == 0) Profile().SetRankOrder(listed + 1);
      ++listed;
    } else {
      mTop50[i]->InitRankingData(nullptr, -1);
    }
  }
  mRankingCell->SetSelfInfo();
}

// Picks one of three displays: no attempt, a finished attempt with its time written once, or a
// running one with a ticking clock. Stopping the old task first keeps two clocks from writing the
// same text.
void Top50Controller::OnEnable() {
  corTimer.Stop();
  if (!Profile().IsStartCurRank()) return ShowNoAttempt();
  SetResetClickable(true);
  if (RankingManager::WonSteps() >= RankingManager::StepCount) {
    playerConsumeTime->SetText(
        RankingManager::ParseTimeSeconds(RankingManager::AttemptSeconds(), true));
  } else {
    corTimer = StartTask(ShowTime());
  }
}

void Top50Controller::OnDisable() { corTimer.Stop(); }

// Writes at once and then every second, until corTimer is stopped.
Task Top50Controller::ShowTime() {
  while (true) {
    playerConsumeTime->SetText(
        RankingManager::ParseTimeSeconds(RankingManager::AttemptSeconds(), true));
    co_await Seconds(1);
  }
}

void Top50Controller::ShowNoAttempt() {
  corTimer.Stop();
  SetResetClickable(false);
  playerConsumeTime->SetText(RankingManager::strTip());
}

// The CanvasGroup fades the button with everything under it, and is added on first use if the
// prefab has none.
void Top50Controller::SetResetClickable(bool clickable) {
  resetBtn->SetInteractable(clickable);
  resetBtn->object()->GetOrAddComponent<CanvasGroup>()->SetAlpha(clickable ? 1 : kOffAlpha);
}

// Returns the text as displayed, so the reset panel can show the same clock, or the notice when no
// attempt runs.
const std::string& Top50Controller::playerTime() const { return playerConsumeTime->text(); }

// The balance only decides whether the confirmation opens; nothing is charged here. The new panel
// gets a link to this list so that it can read the time and report the reset.
void Top50Controller::OnClickReset() {
  PlaySound("UI_BUTTON");
  if (Profile().dollars() >= RankingManager::RankingResetCost) {
    CreateObject<RankingRestPanel>("Prefabs/UI/RankingResetConfirmPanel")->mTop50Ctrl = this;
  } else {
    AlertTips::ShowTips(Global::GetLanguage(kNotEnoughText, "There is  not enough golds"));
  }
}

void Top50Controller::OnClickClose() {
  PlaySound("UI_BUTTON");
  object()->SetActive(false);
  // The flag and the callback are both cleared before the call. The callback therefore runs once,
  // on the first close after a round change, and may itself queue another without it being wiped
  // afterwards.
  if (!std::exchange(isRoundRest, false)) return;
  if (const Action<> show = std::exchange(dojob, {})) show();
}

void Top50Controller::OnClickTips() {
  PlaySound("UI_BUTTON");
  goTip->SetActive(true);
}

void Top50Controller::OnClickCloseTip() {
  PlaySound("UI_BUTTON");
  goTip->SetActive(false);
}

// The profile is marked as having no attempt before the ranking panel refreshes, so its redraw and
// the next OnEnable see the ended state.
void Top50Controller::OnRankReset() {
  ShowNoAttempt();
  Profile().SetCurRankStartOrEnd(false);
  if (mRankingPanel) mRankingPanel->OnRankingReset();
}

// Nothing is called yet, only kept for OnClickClose. A callback still waiting is replaced by the
// newer one.
void Top50Controller::OnRoundReset(Action<> callBack) {
  isRoundRest = true;
  ShowNoAttempt();
  dojob = std::move(callBack);
}

void RankingCellController::Describe(Type<RankingCellController>& type) {
  using Self = RankingCellController;
  type.Field("goldMedal", &Self::goldMedal)
      .Field("silverMedal", &Self::silverMedal)
      .Field("copperMedal", &Self::copperMedal)
      .Field("rankingNumber", &Self::rankingNumber)
      .Field("countryFlag", &Self::countryFlag)
      .Field("playerSerNumber", &Self::playerSerNumber)
      .Field("playerConsumeTime", &Self::playerConsumeTime)
      .Field("selectBg", &Self::selectBg)
      .Field("normalBg", &Self::normalBg);
}

// Takes a place counted from 1. Any other number than 1, 2 or 3 hides all three medals, which is
// how callers clear them with 0.
void RankingCellController::ShowMedal(int place) {
  goldMedal->SetActive(place == 1);
  silverMedal->SetActive(place == 2);
  copperMedal->SetActive(place == 3);
}

// Moves the number down to sit with a medal, or back to the plain height; x stays as laid out in
// the prefab.
void RankingCellController::SetPlaceLow(bool low) {
  const Ref<SceneObject> place = rankingNumber->object();
  place->SetAnchoredPosition({place->anchoredPosition().x, low ? kMedalPlaceY : kPlainPlaceY});
}

void RankingCellController::ShowFlag(const std::string& code) {
  if (code.empty()) return;
  // Loaded on the first flag that is needed and kept in the row for later refills.
  if (!mSpriteAtlas) mSpriteAtlas = Resources::Load<SpriteAtlas>(RankingManager::FlagAtlas);
  if (const Asset<Sprite> flag = mSpriteAtlas ? mSpriteAtlas->Find(code) : Asset<Sprite>())
    countryFlag->SetSprite(flag);
}

// The index is raised by one for display: 2 shows place 3 with the copper medal and the low
// position, 3 shows place 4 without a medal at the plain height. With no entry the method returns
// before reading the index, so the caller's -1 is harmless.
void RankingCellController::InitRankingData(const pellam::RankData* rd, int rankNumber) {
  if (!rd) {
    ShowMedal(0);
    selectBg->SetActive(false);
    rankingNumber->SetText(TmpRankInfo_1);
    playerConsumeTime->SetText(TmpRankInfo_3);
    playerSerNumber->SetText(TmpRankInfo_3);
    countryFlag->object()->SetActive(false);
    SetPlaceLow(false);
    return;
  }
  playerSerNumber->SetText(rd->RankingSerNum);
  rankingNumber->SetNumber(rankNumber + 1);
  ShowFlag(rd->Country);
  countryFlag->object()->SetActive(true);
  ShowMedal(rankNumber + 1);
  SetPlaceLow(rankNumber < 3);
  playerConsumeTime->SetText(RankingManager::ParseTimeSeconds(rd->ConsumeTime, true));
  // Highlights the player's own line among the robots. The value is set on each refill because
  // rows are reused for other entries.
  selectBg->SetActive(rd->RobotID == 0);
}

void RankingCellController::SetSelfInfo() {
  ShowMedal(0);
  selectBg->SetActive(false);
  const auto entry = Profile().MRankData();
  if (!entry) return;
  ShowFlag(entry->Country);
  playerSerNumber->SetText(entry->RankingSerNum);
  // This place already counts from 1, unlike the index given to InitRankingData, so it is shown
  // unchanged. 0 means not listed yet and gives dashes.
  const int place = Profile().RankingOrder();
  if (place == 0) {
    rankingNumber->SetText(TmpRankInfo_1);
    playerConsumeTime->SetText(TmpRankInfo_3);
    return;
  }
  rankingNumber->SetNumber(place);
  ShowMedal(place);
  if (place != 3) SetPlaceLow(place < 3);
  playerConsumeTime->SetText(RankingManager::ParseTimeSeconds(entry->ConsumeTime, true));
}
