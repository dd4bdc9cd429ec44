/*
 * Draws the score, the slider and the medals against a target that depends on the mode: dungeon
 * first, then ranking, then an ordinary level. Init stores the targets and has to run before
 * showCurrentScore. Each new score stops the slide in progress and starts another from the
 * slider's present value, so two coroutines do not pull at it together. Only ordinary levels go on
 * to the crown display and the medals.
 */
#include "game/battle/hud/score_info.h"

#include "game/battle/hud/crown_access_info.h"
#include "game/battle/state/player_info.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"

namespace {

constexpr float kStep = 0.03f;
constexpr float kStepSeconds = 0.01f;

}  // namespace

REGISTER_COMPONENT(ScoreInfo);

void ScoreInfo::Describe(Type<ScoreInfo>& type) {
  type.Field("copper", &ScoreInfo::copper)
      .Field("silver", &ScoreInfo::silver)
      .Field("gold", &ScoreInfo::gold)
      .Field("mSlider", &ScoreInfo::mSlider)
      .Field("Score", &ScoreInfo::Score)
      .Field("mImageHeart", &ScoreInfo::mImageHeart)
      .Field("herat_gray", &ScoreInfo::herat_gray)
      .Field("crownAccessInfo", &ScoreInfo::crownAccessInfo);
}

// With medals at 100, 200 and 400, a score of 150 gives (1 + 0.5) / 3 = 0.5, and 400 or more gives
// 1. The thresholds must rise from copper to gold, because the tests run in that order.
float ScoreInfo::FillFor(float gold, float silver, float copper, float vaule) {
  if (vaule < copper) return math::InverseLerp(0, copper, vaule) / 3;
  if (vaule < silver) return (1 + math::InverseLerp(copper, silver, vaule)) / 3;
  return vaule < gold ? (2 + math::InverseLerp(silver, gold, vaule)) / 3 : 1;
}

void ScoreInfo::Init(int topScore, int copperScore, int silverScore, int goldScore, int lv,
                     bool crownLevel) {
  mTopScore = topScore;
  mCopperScore = copperScore;
  mSilverScore = silverScore;
  mGoldScore = goldScore;
  hasCrown = crownLevel;
  if (mImageHeart && !hasCrown) mImageHeart->SetSprite(herat_gray);

  if (DungonManager::IsDungon) {
    dungonMaxScore = Tables().GetLevelByID(lv)->dungonCondition;
    ShowScore(0, dungonMaxScore);
  } else if (RankingManager::IsRanking) {
    rankMaxScore = Tables().GetLevelByID(lv)->rankTargetScore;
    ShowScore(0, rankMaxScore);
  } else {
    ShowScore(0, topScore);
  }
  if (hasCrown && crownAccessInfo) weaponType = crownAccessInfo->Init(lv);
}

void ScoreInfo::showCurrentScore(const Ref<PlayerInfo>& curPlayer, bool isBelleDie) {
  if (DungonManager::IsDungon) {
    // Only the first call with the belle dead can lift a negative score to 0. The exchange comes
    // before the score test, so that chance is used up even when the score is not negative.
    if (isBelleDie && !std::exchange(isHitMate, true) && curPlayer->curScore() < 0)
      curPlayer->SetCurScore(0);
    return OnValueChangeDungon(dungonMaxScore, curPlayer->curScore());
  }
  const int score = curPlayer->curScore();
  if (RankingManager::IsRanking) return OnValueChangeDungon(rankMaxScore, score);

  OnVauleChange(score);
  if (hasCrown && !UIManager::isNewCrownSettle && crownAccessInfo)
    crownAccessInfo->OnShootFinished(weaponType, isBelleDie);
  checkShowMedalAnim(score);
}

void ScoreInfo::ShowScore(int score, int target) {
  Score->SetText(Format("{0}/{1}", score, target));
}

void ScoreInfo::OnVauleChange(int score) {
  ShowScore(score, mTopScore);
  sliding.Stop();
  // FillFor takes the gold score first, the reverse of the order in Init.
  sliding =
      StartTask(SetVaule(mSlider->value(), FillFor(mGoldScore, mSilverScore, mCopperScore, score)));
}

void ScoreInfo::OnValueChangeDungon(int maxScore, int score) {
  ShowScore(score, maxScore);
  const float from = mSlider->value();
  const float to = math::InverseLerp(0, maxScore, score);
  sliding.Stop();
  sliding = StartTask(from <= to ? SetVaule(from, to) : SetVauleReduce(from, to));
}

Task ScoreInfo::SetVaule(float start, float end) {
  // From 0.5 to 0.55 the slider is set to 0.53 and then 0.55, as the min stops it from
  // overshooting. When the end is not above the start nothing moves, so OnValueChangeDungon uses
  // SetVauleReduce for a falling score.
  while (start < end) {
    co_await Seconds(kStepSeconds);
    mSlider->SetValue(start = std::min(start + kStep, end));
  }
}

Task ScoreInfo::SetVauleReduce(float start, float end) {
  while (start > end) {
    co_await Seconds(kStepSeconds);
    mSlider->SetValue(start = std::max(start - kStep, end));
  }
}

void ScoreInfo::checkShowMedalAnim(int cur) {
  // The tests are independent, so a score that passes several thresholds at once lights all of
  // their medals. A medal once lit is not switched off here.
  if (cur >= mCopperScore) copper->Child(0)->SetActive(true);
  if (cur >= mSilverScore) silver->Child(0)->SetActive(true);
  if (cur >= mGoldScore) gold->Child(0)->SetActive(true);
}
