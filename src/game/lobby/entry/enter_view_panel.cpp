/*
 * Drives two level-entry layouts. EnterViewPanel builds on the random draw: it sizes itself by the
 * recommended value, and Play goes through the weak-weapon warning, then stamina, then the worker,
 * before the battle is announced and logged. EnterView has no draw; its prize button opens a box
 * whose contents are rolled into Global::awardDic, and Play checks stamina and calls the loader.
 * Both take their level through showEnterView, which must run before a button is pressed.
 */
#include "game/lobby/entry/enter_view_panel.h"

#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/services/pyx_ext.h"

namespace {

struct PanelShape {
  Vec2 size;
  Vec2 playPosition;
};
// The tall shape adds 200 units of height for the recommendation and sets Play 180 lower to go
// with it.
constexpr PanelShape kShortPanel{{554, 626}, {0, -180}};
constexpr PanelShape kTallPanel{{554, 826}, {0, -360}};

constexpr int kBestRoll = 3;
constexpr int kSecondsPerRoll = 5;
constexpr int kPercentPerRoll = 5;
constexpr float kRangePerRoll = 0.5f;
constexpr float kPlayAfterBoxSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(EnterViewPanel);
REGISTER_COMPONENT(EnterView);

void EnterViewPanel::Describe(Type<EnterViewPanel>& type) {
  type.Extends<DrawEntryPanel>().Field("bg", &EnterViewPanel::bg);
}

void EnterViewPanel::ShowChallenge(const pellam::ChallengeDataDefine& challenge) {
  const int rewardID = RewardRandomInfo::GetRewardItemID(challenge.ID);
  const PanelShape& shape =
      ShowRecommandInfo(challenge.ID, rewardID) > 0 ? kTallPanel : kShortPanel;
  bg->SetSize(shape.size);
  btnPlay->object()->SetAnchoredPosition(shape.playPosition);
  ShowLevel(challenge, ToString(challenge.ID));
  CheckTrialWeapon(challenge.ID, rewardID);
  EnterAniPlay(challenge.ID);
}

void EnterViewPanel::ShowRecommendedValue(int value, bool met) {
  recommandVal->SetText(Format(met ? mGreenContent : mRedContent, value));
}

void EnterViewPanel::OnClickEnter() {
  if (!OpenAttributePop()) NoPopEnterLevel();
}

bool EnterViewPanel::OnEnterLevel() {
  // The stamina check sits here rather than in OnClickEnter because the warning's enterEvent calls
  // OnEnterLevel directly and has to be checked as well.
  return !RefuseWithoutStamina() && DrawEntryPanel::OnEnterLevel();
}

void EnterViewPanel::NoPopEnterLevel() {
  if (!OnEnterLevel()) return;
  AnnounceBattle();
  // A stage leaves mChallengeID at 0 and is not logged as a level start.
  if (mChallengeID > 0) pellam::PyxExt::LogLevelStart(mChallengeID);
}

void EnterView::Describe(Type<EnterView>& type) {
  type.Extends<EntryPanelFrame>()
      .Field("award_bullet", &EnterView::award_bullet)
      .Field("award_range", &EnterView::award_range)
      .Field("award_time", &EnterView::award_time);
}

void EnterView::showEnterView(Row<pellam::ChallengeDataDefine> challenge, Loader loadScene) {
  _challenge = challenge;
  _loadScene = std::move(loadScene);
  ShowLevel(*challenge, ToString(challenge->ID));
  EnterAniPlay(challenge->ID);
}

void EnterView::EnterAniPlay(int level) {
  if (level < getAwardLevel) {
    mainAni->Restart();
    return;
  }
  // At getAwardLevel itself Play is hidden until the free box has been opened; OnClickAd brings it
  // back half a second later.
  btnPlay->object()->SetActive(level != getAwardLevel);
  ani->Play("Level_Box_open");
  PlayPrizeEntrance();
}

void EnterView::OnClickAd() {
  if (_challenge->ID < getAwardLevel) {
    ani->Play("UnlockTipsAni");
  } else if (_challenge->ID == getAwardLevel) {
    OpenBox();
    CallAfter(kPlayAfterBoxSeconds, Bind([this] { btnPlay->object()->SetActive(true); }));
  } else {
    WatchAdForPrize({}, BindWeak(&EnterView::OpenBox));
  }
}

void EnterView::OpenBox() {
  SetAwardType();
  OnPlayBoxOpenAni();
}

void EnterView::SetAwardType() {
  const int roll = Random::Range(1, kBestRoll + 1);
  const auto weapon =
      static_cast<Global::WeaponType>(Tables().GetLevelByID(_challenge->ID)->fittedWeapon);
  // Drops awards of earlier levels, so at most this level's entry is left. A timed level gives
  // seconds whatever its weapon; an untimed one with neither rifle nor shotgun gives nothing. A
  // roll of 2 on a timed level shows +10s and stores 10.
  Global::awardDic.clear();
  if (_challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time)) {
    ShowAward(award_time, Format("+{0}{1}", roll * kSecondsPerRoll, "s"), roll * kSecondsPerRoll);
  } else if (weapon == Global::WeaponType::Riflt) {
    ShowAward(award_bullet, Format("X{0}", roll), roll);
  } else if (weapon == Global::WeaponType::Shotgun) {
    ShowAward(award_range, Format("+{0}{1}", roll * kPercentPerRoll, "%"), roll * kPercentPerRoll);
    // Replaces the 1 that ShowLevel set: a roll of 2 gives 1 + 0.5 * 2 = 2.
    Profile().SetShotgunRangeRatio(1 + kRangePerRoll * static_cast<float>(roll));
  }
}

void EnterView::ShowAward(const Ref<SceneObject>& award, const std::string& text, int value) {
  award->SetActive(true);
  award->Child(0)->GetComponent<Text>()->SetText(text);
  Global::awardDic[_challenge->ID] = value;
}

void EnterView::OnClickEnter() {
  if (!LevelEntry::HasStamina()) {
    LevelEntry::OfferStamina(_challenge->ID);
    return Destroy(object());
  }
  _loadScene(_challenge);
  AnnounceBattle();
  pellam::PyxExt::LogLevelStart(_challenge->ID);
}
