/*
 * Shows a shot's score, with a praise picture if one was earned, or the word MISS. ShowRingNum and
 * showMiss each switch on their own label and switch off the other's, then hand a clip to Play,
 * whose length they return so that the caller can wait for it.
 */
#include "game/battle/hud/ui_shoot_result.h"

#include "game/modes/mode_contracts.h"

REGISTER_COMPONENT(UIShootResult);

void UIShootResult::Describe(Type<UIShootResult>& type) {
  type.Field("animCtrl", &UIShootResult::animCtrl)
      .Field("txt_Result_Common", &UIShootResult::txt_Result_Common)
      .Field("txt_Miss_Result", &UIShootResult::txt_Miss_Result)
      .Field("great", &UIShootResult::great)
      .Field("Wonderful", &UIShootResult::Wonderful)
      .Field("perfect", &UIShootResult::perfect)
      .Field("achievement", &UIShootResult::achievement)
      .Field("achievementNew", &UIShootResult::achievementNew)
      .Field("common", &UIShootResult::common)
      .Field("combo", &UIShootResult::combo);
}

float UIShootResult::ShowRingNum(int num, int countOfHit, bool isMakeAchievement, float hitRatio) {
  // Outside a dungeon a negative score changes nothing on the screen and returns 0.
  if (num < 0 && !DungonManager::IsDungon) return 0;
  const Asset<Sprite> praise =
      isMakeAchievement ? PraiseFor(countOfHit, hitRatio) : Asset<Sprite>();
  // Both pictures get the same sprite and are switched off without praise. The native size is
  // taken after the sprite is set, because it depends on the sprite.
  for (const Ref<Image>& image : {achievement, achievementNew}) {
    image->SetEnabled(static_cast<bool>(praise));
    if (!praise) continue;
    image->SetSprite(praise);
    image->SetNativeSize();
  }
  txt_Result_Common->SetNumber(num);
  txt_Result_Common->SetEnabled(true);
  txt_Miss_Result->SetEnabled(false);
  return Play("ShootResult_Show_New");
}

float UIShootResult::showMiss() {
  txt_Result_Common->SetEnabled(false);
  txt_Miss_Result->SetText("MISS");
  txt_Miss_Result->SetEnabled(true);
  return Play("ShootResult_Show");
}

// One hit gives perfect at a ratio of 1.5 but great at exactly 1. Two hits give Wonderful whatever
// the ratio, and three or more give perfect. For no hits the empty sprite means no praise.
Asset<Sprite> UIShootResult::PraiseFor(int countOfHit, float hitRatio) const {
  switch (countOfHit) {
    case 0:
      return {};
    case 1:
      return hitRatio > 1 ? perfect : great;
    case 2:
      return Wonderful;
    default:
      return perfect;
  }
}

float UIShootResult::Play(std::string_view clip) {
  if (combo) combo->SetActive(false);
  common->SetActive(true);
  // Restarting lets a result that follows quickly begin from the first frame again.
  animCtrl->Restart(clip);
  return animCtrl->Length(clip);
}
