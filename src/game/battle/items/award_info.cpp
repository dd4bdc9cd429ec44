/*
 * Takes the award for the current level out of Global::awardDic, shows it as a badge, flies the
 * badge to the part of the display it belongs to, and then applies it. CheckCurrAward chooses the
 * kind, the picture and the goal of the flight; PlayAni does the rest as a task. The award
 * therefore takes effect at the end of the animation, about 2.1 seconds after the start.
 */
#include "game/battle/items/award_info.h"

#include "game/app/app.h"
#include "game/battle/items/crosshair_skin.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/shooting/shooter/shooter.h"

namespace {

constexpr float kSecondsBeforeShowing = 0.3f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kHoverSeconds = 0.6f;
constexpr float kSecondsToClock = 0.5f;
constexpr float kSecondsToCrosshair = 0.2f;
constexpr float kSecondsToBullets = 0.7f;
constexpr float kShrinkSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(AwardInfo);

void AwardInfo::Describe(Type<AwardInfo>& type) {
  type.Field("shootView", &AwardInfo::shootView)
      .Field("awardInfo", &AwardInfo::awardInfo)
      .Field("awardLogo", &AwardInfo::awardLogo)
      .Field("goBall", &AwardInfo::goBall)
      .Field("mark", &AwardInfo::mark)
      .Field("countDownPos", &AwardInfo::countDownPos)
      .Field("awardBullet", &AwardInfo::awardBullet)
      .Field("awardRanage", &AwardInfo::awardRanage)
      .Field("awardTime", &AwardInfo::awardTime)
      .Field("crosshairCircle", &AwardInfo::crosshairCircle)
      .Field("crosshairPoint", &AwardInfo::crosshairPoint);
}

void AwardInfo::CheckCurrAward(Row<pellam::ChallengeDataDefine> challenge) {
  // Empties the whole table, so an award is not found again by a later call, even if it was meant
  // for another level.
  const OrderedMap<int, int> awards = std::exchange(Global::awardDic, {});
  // The table is tested first, so isEnter is set just when there is an award to show. After that,
  // further calls do nothing.
  if (!awards.contains(challenge->ID) || std::exchange(isEnter, true)) return;
  const int value = awards.at(challenge->ID);

  // The time limit is tested before the weapon: in a timed level a shotgun earns seconds, not
  // spread.
  if (challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time)) {
    Show(awardTime, value, "s");
    StartTask(PlayAni(Award::Time, value, kSecondsToClock, ScreenPointOf(countDownPos)));
  } else if (shootView->weaponType == Global::WeaponType::Shotgun) {
    Show(awardRanage, value, "%");
    // The goal is worked out once, here; the badge does not follow a crosshair that moves later.
    StartTask(PlayAni(Award::AttackRange, value, kSecondsToCrosshair,
                      CrosshairScreenPoint(*shootView->shooter)));
  } else if (shootView->weaponType == Global::WeaponType::Riflt) {
    Show(awardBullet, value, "");
    StartTask(PlayAni(Award::Bullets, value, kSecondsToBullets,
                      ScreenPointOf(shootView->bulletCount->object())));
  } else {
    Log::Error("current type weapon has not set reward>>>>>>>>>>>>>");
  }
}

void AwardInfo::Show(const Asset<Sprite>& logo, int value, std::string_view unit) {
  mark->SetActive(true);
  awardLogo->SetSprite(logo);
  // A value of 5 reads "+5s" for time, "+5%" for spread and "+5" for bullets.
  awardInfo->SetText(Format("+{0}{1}", value, unit));
}

Task AwardInfo::PlayAni(Award award, int value, float flyTime, Vec2 screenPoint) {
  co_await Tween::Scale(goBall, 1, kGrowSeconds).Delay(kSecondsBeforeShowing);
  PlaySound("SE_BINGOBOARD");
  co_await Seconds(kHoverSeconds);
  // Not awaited, so the flight runs during the shrinking. Flight times have to stay below
  // kShrinkSeconds for the badge to arrive before the award is applied; the longest is 0.7 against
  // 1.
  FlyToScreen(goBall, screenPoint, flyTime);
  // Bullets vanish into the counter; the other badges stop at half size and fade out below.
  co_await Tween::Scale(goBall, award == Award::Bullets ? 0 : 0.5f, kShrinkSeconds);

  mark->SetActive(false);
  Tween::Alpha(goBall, 0, kFadeSeconds);
  PlaySound("SE_RESULT_TROPHY");
  if (award == Award::Time) {
    shootView->OnRewardTime(value);
  } else if (award == Award::Bullets) {
    shootView->OnRewardBulltes(value);
    // Sent after the bullets are added, so that a display reading the count on this message finds
    // the new one.
    BattleDataSource::Send(Tarsk::GlobalConstans::UIMessageContent::UpdateBattleButtle);
  } else {
    // Changes just the look of the crosshair; the value is not passed on here.
    SkinCrosshair(*shootView->shooter, crosshairCircle, crosshairPoint);
  }
}
