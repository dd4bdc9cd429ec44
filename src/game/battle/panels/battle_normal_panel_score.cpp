/*
 * Turns the score into the fill of a line with three stars and a crown. SetScoreAni sets the
 * target, AdvanceLine moves the fill towards it step by step, and SetScore then writes the final
 * text, crown and stars. FindScoreLine has to run before these, as it looks up the nodes they use.
 * FlyGunAttribute adds the gun's bonus to the score.
 */
#include "game/battle/panels/battle_normal_panel_ui_ctrl.h"
#include "game/battle/state/battle_data_source.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/mode_flags.h"
#include "game/rewards/ui_fly_currency.h"

namespace {

// Along the line: where the bar starts, and where its three stars stand.
constexpr std::array<float, 4> s_startPosArray = {-325, -200, -100, 0};
constexpr float s_fixedOffset = 12;
constexpr float kLeastFillForGlow = 0.1f;
constexpr float kAttributeShareOfGold = 0.8f;
constexpr size_t kStars = 3;

// A step of the time trial ends at its level's own target, not at the top grade.
int StepTarget() {
  const auto level =
      Tables().GetLevelByID(Orv::Data::PlayerProxy::instance().param().choosenFieldID);
  return level ? level->rankTargetScore : 0;
}

float LineX(float fill) {
  return math::Lerp(s_startPosArray.front(), s_startPosArray.back(), fill);
}

}  // namespace

void BattleNormalPanelUICtrl::StarData::StarShow(bool scoreMode) {
  isScoreMode = scoreMode;
  mImg->SetActive(!scoreMode);
  mContent->object()->SetActive(scoreMode);
}

float BattleNormalPanelUICtrl::ProgressFor(int score, const std::vector<int>& thresholds) {
  int lower = 0;
  for (size_t star = 0; star < std::min(thresholds.size(), kStars); ++star) {
    if (score < thresholds[star]) {
      // Each stretch between two stars has its own scale. With thresholds of 100, 300 and 600, a
      // score of 200 is halfway from the first star to the second, at x = -150, which is a fill of
      // 175 / 325, or about 0.54. Beyond the third star the line is full.
      const float share = math::InverseLerp(lower, thresholds[star], score);
      const float x = math::Lerp(s_startPosArray[star], s_startPosArray[star + 1], share);
      return math::InverseLerp(s_startPosArray.front(), s_startPosArray.back(), x);
    }
    lower = thresholds[star];
  }
  return 1;
}

void BattleNormalPanelUICtrl::FindScoreLine() {
  const Ref<SceneObject> line = p_root->At("Line/Line (1)");
  for (size_t i = 0; i < kStars; ++i) {
    const Ref<SceneObject> star = line->At(Format("Star{0:D2}", i + 1));
    s_starDataArray[i] = {.mImg = star->At("Img"), .mContent = star->ComponentAt<Text>("Content")};
  }
  flyDest = line->At("Image (1)");
  s_crownImage = flyDest->ComponentAt<Image>("Bg");
  mScoreContent = flyDest->ComponentAt<Text>("Content");
  s_lineImage = line->ComponentAt<Image>("Line (2)");
  s_lineEffectImage = s_lineImage->object()->At("effectImage");
}

void BattleNormalPanelUICtrl::SetScoreAni() {
  s_targetProgress =
      ProgressFor(BattleDataSource::Instance().currentScore(), BattleDataSource::starScoreArray());
  s_isOpenLineAni = true;
  // Steps are shares of this whole gap, so a long way takes as long as a short one: about 1 /
  // s_lineAniSpeed seconds.
  s_changeValue = s_targetProgress - s_lineImage->fill();
  s_lineEffectImage->SetActive(s_targetProgress > kLeastFillForGlow);
}

void BattleNormalPanelUICtrl::SetFill(float fill) {
  s_lineImage->SetFill(fill);
  s_lineEffectImage->SetLocalPosition({LineX(fill) + s_fixedOffset, 0, 0});
}

void BattleNormalPanelUICtrl::AdvanceLine() {
  // A target at or below the present fill ends the run at once, and SetScore puts the fill exactly
  // on it.
  if (s_lineImage->fill() >= s_targetProgress) {
    s_isOpenLineAni = false;
    return SetScore();
  }
  // The lower bound keeps the step above zero even when no time has passed. MoveTowards does not
  // overshoot.
  const float step = std::max(s_changeValue * s_lineAniSpeed * Time::realDelta(), math::kEpsilon);
  SetFill(math::MoveTowards(s_lineImage->fill(), s_targetProgress, step));
  for (size_t i = 0; i < kStars; ++i) {
    StarData& star = s_starDataArray[i];
    // Star i stands at entry i + 1, as entry 0 is the start of the line. It changes from number to
    // picture when the bar gets there.
    if (star.isScoreMode && LineX(s_lineImage->fill()) >= s_startPosArray[i + 1])
      star.StarShow(false);
  }
}

void BattleNormalPanelUICtrl::SetScore() {
  const int score = BattleDataSource::Instance().currentScore();
  const std::vector<int> thresholds = BattleDataSource::starScoreArray();
  const bool hasCrown = thresholds.size() > kStars;
  // A fourth threshold belongs to the crown; without it the third star is the top. With fewer than
  // three, at() throws.
  const int top = thresholds.at(hasCrown ? kStars : kStars - 1);
  mScoreContent->SetText(Format("{0}/{1}", score, RankingManager::IsRanking ? StepTarget() : top));
  // The fill comes from the last SetScoreAni and is not worked out again from the score here.
  SetFill(s_targetProgress);
  s_crownImage->SetSprite(BattleDataSource::crownSpriteArray()[hasCrown && score >= top]);
  SetStar();
}

void BattleNormalPanelUICtrl::SetStar() {
  const std::vector<int> thresholds = BattleDataSource::starScoreArray();
  for (size_t i = 0; i < std::min(thresholds.size(), kStars); ++i) {
    s_starDataArray[i].mContent->SetNumber(thresholds[i]);
    // Reaching a threshold exactly already wins the star.
    s_starDataArray[i].StarShow(BattleDataSource::Instance().currentScore() < thresholds[i]);
  }
}

void BattleNormalPanelUICtrl::FlyGunAttribute() {
  flyCurrency->object()->SetActive(true);
  flyCurrency->FlyCurrency(flyDest->position(), BindWeak([this] {
                             BattleDataSource& battle = BattleDataSource::Instance();
                             // Both values are taken and set to 0 together, so the same bonus
                             // cannot be added twice.
                             const int cap = std::exchange(battle.goldScore, 0);
                             int bonus = std::exchange(battle.gunAttributeLv, 0);
                             // A bonus above the cap is replaced by 0.8 of the cap, rounded up: 20
                             // against a cap of 11 pays 9. A bonus up to the cap is paid in full,
                             // and a cap below 1 sets no limit.
                             if (cap >= 1 && bonus > cap)
                               bonus = math::CeilToInt(kAttributeShareOfGold * cap);
                             flyCurrency->object()->SetActive(false);
                             battle.SetCurrentScore(battle.currentScore() + bonus);
                           }));
}
