/*
 * Drives the leaderboard tab: the player's card, the row of steps, the attempt's clock, the
 * round's countdown and the progress map. The panel copies one template into an item per step, and
 * a click on the playable one opens the entry pop-up with a level drawn for it. Update watches the
 * countdown and turns the round over when it runs out; the steps are then reset directly and the
 * map and the screens above are told through the event bus. Wins, times and prizes come from
 * RankingManager, so its state has to change before anything here is redrawn.
 */
#include "game/modes/ranking/ranking_panel.h"

#include <algorithm>

#include "engine/messaging/event_bus.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/modes/ranking/ranking_level_enter.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_reward_panel.h"
#include "game/modes/ranking/top50_controller.h"
#include "game/modes/ranking/user_rank_info_panel.h"
#include "game/services/backend/pyx.h"

REGISTER_COMPONENT(RankingPanel);
REGISTER_COMPONENT(RankingLvItem);
REGISTER_COMPONENT(RankMapCtrl);

namespace {

constexpr char kSerialPrefix[] = "ID:";
constexpr int kSerialDigits = 8;
// The progress map has a point for every fifth step.
constexpr int kStepsPerPoint = 5;

std::string RandCode(int digits) {
  RandomSource& random = RankingManager::Instance().random();
  // The upper bound is exclusive: the first digit is 1 to 9 and the rest are 0 to 9, so a code
  // never begins with a zero.
  std::string code = ToString(random.Range(1, 10));
  while (std::ssize(code) < digits) code += ToString(random.Range(0, 10));
  return code;
}

bool IsRobotSerial(const std::string& code) {
  return std::ranges::any_of(Tables().RankRobot,
                             [&](const auto& robot) { return robot.robotSerNum == code; });
}

}  // namespace

void RankingPanel::Describe(Type<RankingPanel>& type) {
  using Self = RankingPanel;
  type.Field("goLvItem", &Self::goLvItem)
      .Field("content", &Self::content)
      .Field("textTimeConsuming", &Self::textTimeConsuming)
      .Field("textEndTime", &Self::textEndTime)
      .Field("playerID", &Self::playerID)
      .Field("imgNationalFlag", &Self::imgNationalFlag)
      .Field("textTalentPoint", &Self::textTalentPoint)
      .Field("textGolds", &Self::textGolds)
      .Field("btnLeaderboard", &Self::btnLeaderboard)
      .Field("btnUserInfo", &Self::btnUserInfo)
      .Field("rankMapCtrl", &Self::rankMapCtrl)
      .Method("OnNextRoundStart", &Self::OnNextRoundStart);
}

void RankingPanel::OnCreate() {
  EventBus::AddPermanent(kRefreshRankPanelCurrency, Bind(&RankingPanel::SetCurrency));
  btnLeaderboard->onClick.Add(Bind(&RankingPanel::OpenTop50));
  btnUserInfo->onClick.Add(Bind(&RankingPanel::OpenUserInfo));
}

void RankingPanel::Start() {
  // This comes before the steps are built. If the round ran out while the panel was away, it is
  // turned over here, and InitPlayer then builds the steps from the cleared win count.
  ShowTimes();
  SetCurrency();
  InitPlayer();
}

// The leaderboard screen is kept between openings, so the panel takes it down when it goes itself.
void RankingPanel::OnDestroy() { Destroy(mTop50Controller ? mTop50Controller->object() : nullptr); }

void RankingPanel::ShowTimes() {
  isStartRank = Profile().IsStartCurRank();
  ShowAttemptTime();
  // Comes last because it may start a new round, which clears isStartRank and replaces the
  // attempt's text.
  ShowRoundEnd();
}

void RankingPanel::ShowAttemptTime() {
  textTimeConsuming->SetText(
      isStartRank ? RankingManager::ParseTimeSeconds(RankingManager::AttemptSeconds(), true)
                  : RankingManager::strTip());
}

void RankingPanel::ShowRoundEnd() {
  int left = RankingManager::RoundSecondsLeft();
  if (left <= 0) {
    // The new round gets a fresh stamp, so the next call finds time left and does not turn the
    // round over again.
    OnNextRoundStart();
    left = RankingManager::RANK_TIME;
  }
  textEndTime->SetText(RankingManager::ParseTimeSeconds(left, false));
}

void RankingPanel::Update() {
  // The attempt's text changes once a second and stops after the twentieth win. The countdown
  // below is checked on each update, whether or not an attempt runs.
  if (isStartRank && RankingManager::WonSteps() < RankingManager::StepCount) {
    timer += Time::delta();
    if (timer >= 1) {
      timer = 0;
      ShowAttemptTime();
    }
  }
  ShowRoundEnd();
}

void RankingPanel::SetCurrency() {
  textTalentPoint->SetNumber(Profile().GetTalentPoint());
  textGolds->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
}

void RankingPanel::InitPlayer() {
  HandleRoleInfo();
  SetRankPlayerInfo();
  // The template itself stays hidden; each copy is switched on after it is made.
  goLvItem->SetActive(false);
  for (int lv = 1; lv <= RankingManager::StepCount; ++lv) {
    const Ref<SceneObject> copy = Instantiate(goLvItem, content);
    copy->SetName(Format("Step{0}", lv));
    copy->SetActive(true);
    const auto item = copy->GetComponent<RankingLvItem>();
    item->OnInit(lv, this);
    RankingItemLvs.push_back(item);
  }
}

void RankingPanel::HandleRoleInfo() {
  // The entry is made once, so the player keeps the same serial from then on. RobotID 0 is what
  // marks it as the player's in the manager.
  if (Profile().MRankData()) return;
  std::string code = RandCode(kSerialDigits);
  while (IsRobotSerial(code)) code = RandCode(kSerialDigits);
  Profile().InitMRankData(
      pellam::RankData{.RankingSerNum = kSerialPrefix + code, .Country = "", .RobotID = 0});
}

Asset<Sprite> RankingPanel::Flag(const std::string& code) {
  // The atlas is loaded on first use and then kept. An empty code or a missing atlas gives an
  // empty asset, which the caller checks for.
  if (!m_spriteAtlas) m_spriteAtlas = Resources::Load<SpriteAtlas>(RankingManager::FlagAtlas);
  return m_spriteAtlas && !code.empty() ? m_spriteAtlas->Find(code) : Asset<Sprite>();
}

void RankingPanel::SetRankPlayerInfo() {
  const auto entry = Profile().MRankData();
  if (!entry) return;
  playerID->SetText(entry->RankingSerNum);
  std::string country = entry->Country;
  // A stored country wins over the device's. The device's country is taken only if the table knows
  // it, and is then stored, so the flag stays the same if the device later reports another one.
  // Otherwise the image is left as it is and the next call tries again.
  if (country.empty()) {
    const std::string device = pellam::Pyx::instance()->mCountry;
    const bool known = std::ranges::any_of(
        Tables().CountryData, [&](const auto& row) { return row.CountryCode == device; });
    if (device.empty() || !known) return;
    Profile().SetRankCountry(country = device);
  }
  if (const Asset<Sprite> flag = Flag(country)) imgNationalFlag->SetSprite(flag);
}

void RankingPanel::OnNextRoundStart() {
  // Has to run first: the map redraws from the win count that it clears, and the currency text
  // shows the dollars that it pays.
  const RankingManager::RoundPrize prize = RankingManager::Instance().StartNextRound();
  for (const Ref<RankingLvItem>& item : RankingItemLvs) item->ResetItemState();
  isStartRank = false;
  textTimeConsuming->SetText(RankingManager::strTip());
  EventBus::Broadcast(kRefreshRankMap);
  SetCurrency();
  // The prize is paid; only its panel waits for the screen that lies above.
  const Action<> show = Bind(&RankingPanel::ShowRewardPanel, prize.dollars);
  // Only one branch gets the callback, so the reward panel is asked for once. It is asked for even
  // when the prize is 0.
  if (mTop50Controller) {
    EventBus::Broadcast(kRankingRefreshRankingPanel, show);
  } else if (rankingLevelEnter) {
    EventBus::Broadcast(kRankingRefreshEnterPanel, show);
  } else {
    show();
  }
}

// Only redraws. The manager must have reset the attempt already, because the map reads the win
// count again.
void RankingPanel::OnRankingReset() {
  for (const Ref<RankingLvItem>& item : RankingItemLvs) item->ResetItemState();
  isStartRank = false;
  textTimeConsuming->SetText(RankingManager::strTip());
  EventBus::Broadcast(kRefreshRankMap);
}

void RankingPanel::ShowRewardPanel(int dollars) {
  CreateObject<RankingRewardPanel>("Prefabs/UI/RankingRewardPanel")->OnInit(dollars);
}

void RankingPanel::OpenTop50() {
  // The screen is created on the first opening and reused later; OpenRanking runs on each opening.
  if (!mTop50Controller) {
    mTop50Controller = CreateObject<Top50Controller>("Prefabs/UI/Top50Canvas");
    mTop50Controller->mRankingPanel = this;
  }
  PlaySound("UI_BUTTON");
  mTop50Controller->OpenRanking();
  mTop50Controller->object()->SetActive(true);
}

void RankingPanel::OpenUserInfo() {
  PlaySound("UI_BUTTON");
  CreateObject<UserRankInfoPanel>("Prefabs/UI/UserRankInfoPanel")->rankingPanel = this;
}

void RankingLvItem::Describe(Type<RankingLvItem>& type) {
  type.Field("lvText", &RankingLvItem::lvText)
      .Field("mBtn", &RankingLvItem::mBtn)
      .Field("goBefore", &RankingLvItem::goBefore)
      .Field("goAfter", &RankingLvItem::goAfter);
}

void RankingLvItem::OnCreate() { mBtn->onClick.Add(Bind(&RankingLvItem::OnClick)); }

void RankingLvItem::OnInit(int lv, Ref<RankingPanel> panel) {
  curLv = lv;
  mRankingPanel = std::move(panel);
  lvText->SetNumber(lv);
  const int won = RankingManager::WonSteps();
  // With 3 wins, steps 1 to 3 are won, step 4 is playable and the rest are locked. With all 20
  // won, no step is playable.
  Show(lv - 1 < won ? Look::Won : lv == won + 1 ? Look::Playable : Look::Locked);
}

// Gives the same look as OnInit with no wins, without reading the count.
void RankingLvItem::ResetItemState() { Show(curLv == 1 ? Look::Playable : Look::Locked); }

// Exactly one of the three objects is on for each look.
void RankingLvItem::Show(Look look) {
  goBefore->SetActive(look == Look::Won);
  mBtn->object()->SetActive(look == Look::Playable);
  goAfter->SetActive(look == Look::Locked);
}

void RankingLvItem::OnClick() {
  // A step without levels, or without a row at all, offers nothing.
  const auto step = Tables().GetRankingDataByID(curLv);
  if (!step || step->LeaderboardLevels.empty() || !mRankingPanel) return;
  int& level = RankingManager::Instance().curLv;
  // The draw is kept in the manager until it is set back to 0, so closing the pop-up and opening
  // it again offers the same level, not a new draw.
  if (level == 0) level = RankingManager::Instance().random().Pick(step->LeaderboardLevels);
  PlaySound("UI_BUTTON");
  const auto enter = CreateObject<RankingLevelEnter>("Prefabs/UI/RankingLeveLEnter");
  enter->OnInit(curLv, level);
  mRankingPanel->rankingLevelEnter = enter;
}

void RankMapCtrl::Describe(Type<RankMapCtrl>& type) {
  type.Field("goFlag", &RankMapCtrl::goFlag)
      .Field("goMial", &RankMapCtrl::goMial)
      .Field("goCurPos", &RankMapCtrl::goCurPos)
      .Field("mPointTrans", &RankMapCtrl::mPointTrans)
      .Field("mImgSlider", &RankMapCtrl::mImgSlider)
      .Field("mSliderConfig", &RankMapCtrl::mSliderConfig);
}

void RankMapCtrl::OnCreate() {
  EventBus::AddPermanent(kRefreshRankMap, Bind(&RankMapCtrl::Redraw));
}

void RankMapCtrl::Redraw() {
  const int won = RankingManager::WonSteps();
  goFlag->SetActive(won < RankingManager::StepCount);
  goMial->SetActive(won >= RankingManager::StepCount);
  // The shorter list sets the number of points, so one index fits both.
  const size_t points = std::min(mPointTrans.size(), mSliderConfig.size());
  if (points == 0) return;
  // Whole division picks the last point reached: 7 wins give 7 / 5 = 1, the second point. 20 wins
  // give 4, which is held to the last point if there are fewer than five.
  const size_t point = std::min<size_t>(won / kStepsPerPoint, points - 1);
  goCurPos->SetPosition(mPointTrans.at(point)->position());
  mImgSlider->SetFill(mSliderConfig.at(point));
}
