/*
 * Runs the result screen of one draw, from dealing the cards to closing. OnInit makes the cards in
 * mLotteryRewardItems and starts them one after another; they report back, and a card's index in
 * that list tells whether it is the one to act on. The last card reveals the buttons, a collect
 * button sends the cards off through CollectAll, and the arrival of the third makes HidePanel
 * broadcast the refresh and destroy the screen. Ten cards are first faded out, cut to three and
 * stacked, so both draws end alike.
 */
#include "game/rewards/lottery/ui_get_lottery_reward.h"

#include "engine/messaging/event_bus.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/rewards/lottery/lottery_btn_contrl.h"
#include "game/rewards/lottery/lottery_reward_item.h"
#include "game/services/ads/rewarded_ad_request.h"

using LotteryType = LotteryPanelContrl::LotteryType;

namespace {

constexpr char kRefreshEvent[] = "REFRESH_LOTTERY_PANEL_INFO";
constexpr float kWatchdogSeconds = 3;
constexpr int kThreeCards = 3;
constexpr int kTenCards = 10;
// The cards that fly away at the end of a ten-card draw; the others vanish.
constexpr int kStackedCards = 3;
constexpr float kRevealInterval3 = 0.2f;
constexpr float kRevealInterval10 = 0.15f;
constexpr float kCollectInterval3 = 0.1f;
constexpr float kFadeSeconds = 0.4f;
// The sixth card starts the second row, which the grid lifts into view.
constexpr int kSecondRowCard = 5;
constexpr float kSecondRowLift = 85;
constexpr float kSecondRowSeconds = 0.2f;
constexpr float kStackTilt = 30;

// The prefab need not carry a CanvasGroup, as one is added on demand, but the child numbers passed
// in depend on the order of its children.
Ref<CanvasGroup> GroupOf(const Ref<SceneObject>& object, int child) {
  return object->Child(child)->GetOrAddComponent<CanvasGroup>();
}

}  // namespace

REGISTER_COMPONENT(UIGetLotteryReward);

void UIGetLotteryReward::Describe(Type<UIGetLotteryReward>& type) {
  using Self = UIGetLotteryReward;
  type.Field("goLottery3", &Self::goLottery3)
      .Field("goLottery10", &Self::goLottery10)
      .Field("goLotteryItem3", &Self::goLotteryItem3)
      .Field("goLotteryItem10", &Self::goLotteryItem10)
      .Field("goLotter3TitleBtn", &Self::goLotter3TitleBtn)
      .Field("goLotter10TitleBtn", &Self::goLotter10TitleBtn)
      .Field("btnLotteryGet3", &Self::btnLotteryGet3)
      .Field("btnLotteryAd3", &Self::btnLotteryAd3)
      .Field("btnLotteryGet10", &Self::btnLotteryGet10)
      .Field("BtnLoading", &Self::BtnLoading)
      .Field("lottery3StartPos", &Self::lottery3StartPos)
      .Field("cardPosContent", &Self::cardPosContent)
      .Field("lottery10Content", &Self::lottery10Content)
      .Field("lotteryEndPos", &Self::lotteryEndPos);
}

void UIGetLotteryReward::OnCreate() {
  goLotter3TitleBtn->SetActive(false);
  goLotter10TitleBtn->SetActive(false);
  goLottery3->SetActive(false);
  goLottery10->SetActive(false);
  btnLotteryGet3->onClick.Add(Bind(&UIGetLotteryReward::OnClickBtnGet3));
  btnLotteryAd3->onClick.Add(Bind(&UIGetLotteryReward::OnClickBtn3Ad));
  btnLotteryGet10->onClick.Add(Bind(&UIGetLotteryReward::OnClickBtnGet10));
}

void UIGetLotteryReward::OnDestroy() {
  mLotteryRewardItems.clear();
  ltdCanvasGroup.Kill();
  ltdItemCanvasGroup.Kill();
  ltdContent.Kill();
}

// Compares identity, not content. A card that is not in the list gives -1, which matches none of
// the indexes the callers test for, so it is ignored.
int UIGetLotteryReward::IndexOf(const LotteryRewardItem& item) const {
  for (int i = 0; i < std::ssize(mLotteryRewardItems); ++i) {
    if (mLotteryRewardItems[i].get() == &item) return i;
  }
  return -1;
}

std::vector<Ref<LotteryRewardItem>> UIGetLotteryReward::CreatLotteryRewardItems() {
  std::vector<Ref<LotteryRewardItem>> cards;
  // lotteryContrl has to be set before OnInit, or no cards are made and nothing reports back to
  // bring up the buttons.
  if (!lotteryContrl) return cards;
  const bool three = curType == LotteryType::Lottery_3;
  const Ref<SceneObject> source = three ? goLotteryItem3 : goLotteryItem10;
  const int count = three ? kThreeCards : kTenCards;
  // The template is turned off before it is copied; OnFly and OnShow turn a card on when its turn
  // comes.
  source->SetActive(false);
  const std::vector<pellam::RewardDatasDefine>& rows = lotteryContrl->lotteryList;
  // The count follows the draw type, not the rows, since ShowBtn waits for index 2 or 9. Seven
  // rows in a ten-card draw give seven fragment cards and three of dollars.
  for (int i = 0; i < count; ++i) {
    const auto card = Instantiate(source, source->parent())->GetComponent<LotteryRewardItem>();
    card->uiGetReward = Ref<UIGetLotteryReward>(this);
    if (three) card->object()->SetPosition(lottery3StartPos->position());
    if (i < std::ssize(rows)) {
      card->OnInit(rows[i].ID);
    } else {
      card->InitByOther();
    }
    cards.push_back(card);
  }
  return cards;
}

void UIGetLotteryReward::OnInit(LotteryType type) {
  curType = type;
  mLotteryRewardItems = CreatLotteryRewardItems();
  if (type == LotteryType::Lottery_3) {
    goLottery3->SetActive(true);
    delayTime = kRevealInterval3;
    for (int i = 0; i < std::ssize(mLotteryRewardItems); ++i) {
      // cardPosContent needs a child for each of the three cards, which set off at 0, 0.2 and 0.4
      // seconds.
      mLotteryRewardItems[i]->OnFly(cardPosContent->Child(i)->position(), delayTime * i, true,
                                    Bind(&UIGetLotteryReward::ShowBtn));
    }
    return;
  }
  goLottery10->SetActive(true);
  delayTime = kRevealInterval10;
  for (int i = 0; i < std::ssize(mLotteryRewardItems); ++i)
    mLotteryRewardItems[i]->OnShow(delayTime * i, Bind(&UIGetLotteryReward::LiftSecondRow));
}

void UIGetLotteryReward::LiftSecondRow(const Ref<LotteryRewardItem>& item) {
  if (IndexOf(*item) != kSecondRowCard) return;
  // The target is worked out from the current height, 0 to 85 for example, so a second run would
  // lift the grid further; the index test lets one card of a draw through.
  ltdContent = Tween::LocalMoveY(
      lottery10Content, lottery10Content->localPosition().y + kSecondRowLift, kSecondRowSeconds);
}

void UIGetLotteryReward::ShowBtn(const Ref<LotteryRewardItem>& item) {
  const bool three = curType == LotteryType::Lottery_3;
  // Cards start in list order and take equally long, so the last index stands for all of them
  // being revealed.
  if (IndexOf(*item) != (three ? kThreeCards : kTenCards) - 1) return;
  (three ? goLotter3TitleBtn : goLotter10TitleBtn)->SetActive(true);
}

void UIGetLotteryReward::HidePanel(const Ref<LotteryRewardItem>& item) {
  // Index 2 ends both draws, because StackTenCards has cut a ten-card list down to its first three
  // by now.
  if (IndexOf(*item) != kStackedCards - 1) return;
  EventBus::Broadcast(kRefreshEvent);
  Close();
}

void UIGetLotteryReward::Close() { Destroy(object()); }

void UIGetLotteryReward::CollectAll(float interval) {
  for (int i = 0; i < std::ssize(mLotteryRewardItems); ++i) {
    mLotteryRewardItems[i]->OnFly(lotteryEndPos->position(), interval * i, false,
                                  Bind(&UIGetLotteryReward::HidePanel));
  }
}

void UIGetLotteryReward::OnClickBtnGet3() {
  PlaySound("UI_BUTTON");
  // Both buttons are locked before the flight, so that no second collection or advertisement is
  // started from them while the cards leave.
  btnLotteryGet3->SetInteractable(false);
  btnLotteryAd3->SetInteractable(false);
  if (mLotteryRewardItems.empty()) {
    Log::Error("UIGetLotteryReward exist error data!!!:OnClickBtnGet3");
    return Close();
  }
  ltdCanvasGroup = Tween::Alpha(GroupOf(goLottery3, 0), 0, kFadeSeconds);
  delayTime = kCollectInterval3;
  CollectAll(delayTime);
}

void UIGetLotteryReward::OnClickBtnGet10() {
  // A second tap would stack the cards again, or close without refreshing the panel.
  if (!btnLotteryGet10->interactable()) return;
  btnLotteryGet10->SetInteractable(false);
  PlaySound("UI_BUTTON");
  // StackTenCards indexes the list from 9 down to 0, so any other size has to stop here.
  if (std::ssize(mLotteryRewardItems) != kTenCards) {
    Log::Error("UIGetLotteryReward exist error data!!!:OnClickBtnGet10");
    return Close();
  }
  ltdCanvasGroup = Tween::Alpha(GroupOf(goLottery10, 0), 0, kFadeSeconds);
  // The stacking waits for this fade, so the cards are out of sight while they are rearranged.
  ltdItemCanvasGroup = Tween::Alpha(GroupOf(goLottery10, 1), 0, kFadeSeconds)
                           .OnComplete(Bind(&UIGetLotteryReward::StackTenCards));
}

void UIGetLotteryReward::StackTenCards() {
  if (const auto grid = lottery10Content->GetComponent<Layout>()) {
    // Before the frame ends, or it would lay the cards out once more.
    grid->SetEnabled(false);
    Destroy(grid);
  }
  // The mask would clip the cards once they fly beyond its area.
  if (const auto mask = lottery10Content->parent()->GetComponent<Mask>()) mask->SetEnabled(false);
  const Vec3 stack = cardPosContent->Child(1)->position();
  // Runs from the back so that an erase leaves the indexes still to come unchanged: 9 to 3 are
  // destroyed and removed, then 2, 1 and 0 are stacked.
  for (int i = kTenCards - 1; i >= 0; --i) {
    const Ref<LotteryRewardItem> card = mLotteryRewardItems[i];
    if (i >= kStackedCards) {
      Destroy(card->object());
      mLotteryRewardItems.erase(mLotteryRewardItems.begin() + i);
      continue;
    }
    card->object()->SetPosition(stack);
    const float tilt = Random::Range(-kStackTilt, kStackTilt);
    card->object()->SetLocalRotation(card->object()->localRotation() * Quat::Euler({0, 0, tilt}));
  }
  // delayTime still holds the 0.15 second reveal interval, so once the stack has faded in, its
  // cards leave at 0, 0.15 and 0.3 seconds.
  ltdItemCanvasGroup = Tween::Alpha(GroupOf(goLottery10, 1), 1, kFadeSeconds)
                           .OnComplete(Bind(&UIGetLotteryReward::CollectAll, delayTime));
}

void UIGetLotteryReward::OnClickBtn3Ad() {
  // An active spinner means that a request is already under way.
  if (mLotteryRewardItems.empty() || BtnLoading->activeSelf()) return;
  PlaySound("UI_BUTTON");
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::Lottry3AD,
                                      .watchdogSeconds = kWatchdogSeconds,
                                      .spinner = BtnLoading,
                                      .label = btnLotteryAd3->object()->Child(0),
                                      .buttons = {btnLotteryAd3, btnLotteryGet3},
                                      .showsNoAdTip = false,
                                      .onReward = Bind(&UIGetLotteryReward::OnAdComplete),
                                      .onFailure = Bind(&UIGetLotteryReward::OnAdFailed)});
}

void UIGetLotteryReward::OnAdFailed() { AlertTips::ShowTips(NoAdTipText()); }

void UIGetLotteryReward::OnAdComplete() {
  // Nothing here turns this button on again, so a draw is doubled once at most.
  btnLotteryAd3->object()->SetActive(false);
  btnLotteryGet3->object()->SetActive(false);
  PlaySound("SE_BINGOBOARD");
  for (const Ref<LotteryRewardItem>& card : mLotteryRewardItems) {
    // The cards share one callback, so the first to change its count brings the collect button
    // back.
    card->OnAdDouble(Bind([this] {
      btnLotteryGet3->object()->SetActive(true);
      btnLotteryGet3->SetInteractable(true);
    }));
  }
}
