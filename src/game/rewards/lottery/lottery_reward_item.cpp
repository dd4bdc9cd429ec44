/*
 * Fills one card of a lottery result, pays its reward and plays its entrance, departure and
 * doubling. OnInit or InitByOther comes first, and whichever ran decides what a doubling pays: the
 * fragment row looked up again by rewardId, or dollars when isOther is set. OnFly or OnShow then
 * turns the card on after a delay and runs the caller's callback once the card has arrived, which
 * is how the screen follows its cards. OnAdDouble pays at once but leaves the new number to
 * PlayDoubleAnimation, handing it over through curRewardCount and doJob.
 */
#include "game/rewards/lottery/lottery_reward_item.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/lottery/ui_get_lottery_reward.h"
#include "game/rewards/pictures.h"

namespace {

constexpr int kWeaponFragments = 0;
constexpr int kMateFragments = 1;
constexpr int kGoldNameText = 113007;
constexpr float kShowSeconds = 0.35f;
constexpr float kRevealTilt = 10;
constexpr float kRevealTiltSeconds = 0.3f;
constexpr float kRevealSeconds = 0.25f;
// -36000 degrees over 50 seconds averages 720 a second, or two turns; the tween far outlasts the
// half-second flight, so the card is still spinning when it lands.
constexpr float kCollectSpin = -36000;
constexpr float kCollectSpinSeconds = 50;
constexpr float kCollectScale = 0.2f;
constexpr float kCollectSeconds = 0.5f;

std::string Times(int count) { return Format("x{0}", count); }

}  // namespace

REGISTER_COMPONENT(LotteryRewardItem);

void LotteryRewardItem::Describe(Type<LotteryRewardItem>& type) {
  using Self = LotteryRewardItem;
  type.Field("uiGetReward", &Self::uiGetReward)
      .Field("iconWeapon", &Self::iconWeapon)
      .Field("iconMate", &Self::iconMate)
      .Field("iconGold", &Self::iconGold)
      .Field("levelImg", &Self::levelImg)
      .Field("gradeImgs", &Self::gradeImgs)
      .Field("textName", &Self::textName)
      .Field("textCount", &Self::textCount)
      .Field("textGoldCount", &Self::textGoldCount)
      .Field("animationCurve", &Self::animationCurve)
      .Field("multiply", &Self::multiply)
      .Field("totalTime", &Self::totalTime)
      .Field("mParticle", &Self::mParticle)
      .Method("PlayDoubleAnimation", &Self::PlayDoubleAnimation);
}

// Reads the row afresh, so paying twice needs only the id. An id without a row pays nothing, and
// neither does a type other than the two handled.
void LotteryRewardItem::Grant(int rewardId) {
  const auto row = Tables().GetRewardDatasByID(rewardId);
  if (!row) return;
  if (row->RewardType == kMateFragments) {
    Profile().AddEquipmentFragments(row->RewardID, row->RewardCount);
  } else if (row->RewardType == kWeaponFragments) {
    const auto weapon = Tables().GetWeaponByid(row->RewardID);
    if (!weapon) return;
    // Weapon fragments stop at the weapon's maximum: with 45 held, 10 won and a maximum of 50, the
    // sum of 55 is stored as 50.
    const int held =
        pellam::data::Sum(Profile().GetFragmentCounts(row->RewardID), row->RewardCount);
    Profile().SetFragmentCounts(row->RewardID, std::clamp(held, 0, weapon->maxFragmentCount));
  }
}

void LotteryRewardItem::OnInit(int id) {
  rewardId = id;
  iconWeapon->object()->SetActive(false);
  iconMate->object()->SetActive(false);
  iconGold->object()->SetActive(false);
  textGoldCount->object()->SetActive(false);
  const auto row = Tables().GetRewardDatasByID(id);
  if (!row) return;
  textName->SetText(row->Name);
  textCount->SetText(Times(row->RewardCount));
  if (row->RewardType == kMateFragments) {
    levelImg->object()->SetActive(false);
    FitPicture(iconMate, MateEquipmentPicture(row->RewardID));
  } else if (row->RewardType == kWeaponFragments) {
    const auto weapon = Tables().GetWeaponByid(row->RewardID);
    // A weapon without a row gets grade -1, which fails the range test below, so the badge is
    // hidden and gradeImgs is not indexed.
    const int grade = weapon ? weapon->grade : -1;
    const bool graded = grade >= 0 && grade < std::ssize(gradeImgs);
    levelImg->object()->SetActive(graded);
    if (graded) levelImg->SetSprite(gradeImgs[grade]);
    FitPicture(iconWeapon, WeaponPicture(row->RewardID));
  }
  Grant(id);
}

void LotteryRewardItem::InitByOther() {
  isOther = true;
  levelImg->object()->SetActive(false);
  iconWeapon->object()->SetActive(false);
  iconMate->object()->SetActive(false);
  iconGold->object()->SetActive(true);
  textCount->object()->parent()->SetActive(false);
  textGoldCount->object()->SetActive(true);
  textName->SetText(Global::GetLanguage(kGoldNameText, "Golds"));
  textGoldCount->SetText(Times(goldCount));
  Profile().ChangeDollars(goldCount, "buy lottery reward");
}

void LotteryRewardItem::OnFly(Vec3 targetPos, float delay, bool isEnter,
                              Action<Ref<LotteryRewardItem>> callBack) {
  cor = CallAfter(delay, Bind([this, targetPos, isEnter, callBack] {
                    object()->SetActive(true);
                    PlaySound(isEnter ? "UI_STAGE_INFO" : "SE_OPEN_BOX");
                    StartTask(OnFlyToTargetPos(targetPos, isEnter, callBack));
                  }));
}

void LotteryRewardItem::OnShow(float delay, Action<Ref<LotteryRewardItem>> callBack) {
  cor = CallAfter(delay, Bind([this, callBack] {
                    object()->SetActive(true);
                    // The second wait follows the first: with cards 0.15 seconds apart, the one at
                    // index 5 turns on at 0.75 seconds and reports at 1.10.
                    cor = CallAfter(kShowSeconds, Bind([this, callBack] {
                                      PlaySound("SE_STAR");
                                      if (mParticle) mParticle->Play();
                                      // The screen is told directly, because the callback of a
                                      // ten-card draw only lifts the second row; uiGetReward must
                                      // therefore be set before this runs.
                                      uiGetReward->ShowBtn(Ref<LotteryRewardItem>(this));
                                      callBack(Ref<LotteryRewardItem>(this));
                                    }));
                  }));
}

Task LotteryRewardItem::OnFlyToTargetPos(Vec3 mTargetPos, bool isEnter,
                                         Action<Ref<LotteryRewardItem>> callback) {
  if (isEnter) {
    ltdRot = Tween::RotateZ(object(), kRevealTilt, kRevealTiltSeconds).PingPong();
    totalTime = kRevealSeconds;
  } else {
    ltdRot = Tween::RotateZ(object(), kCollectSpin, kCollectSpinSeconds);
    ltdScale = Tween::Scale(object(), kCollectScale, totalTime);
    totalTime = kCollectSeconds;
  }
  const Vec3 start = Canvas2World(object()->position());
  const Vec3 end = Canvas2World(mTargetPos);
  // The flight ends on time, not on a distance, which the last step could miss by a hair.
  for (float t = 0; t < totalTime; t += Time::delta()) {
    const float share = std::min(t / totalTime, 1.0f);
    // The curve bends the straight path vertically, added on the way in and subtracted on the way
    // out. At 0.125 seconds of a 0.25 second reveal, share is 0.5.
    const float wave = animationCurve.Evaluate(share) * multiply;
    object()->SetPosition(Lerp(start, end, share) + Vec3(0, isEnter ? wave : -wave, 0));
    co_await NextFrame();
  }
  object()->SetPosition(end);

  if (isEnter) {
    // The swing may be stopped at any angle, so the rotation is reset before the clip plays.
    ltdRot.Kill();
    object()->SetLocalRotation({});
    const Ref<Animation> player = GetComponent<Animation>();
    if (!player) {
      Log::Error("Missing animation!:OnFlyToTargetPos");
      co_return;
    }
    player->Restart("ShowLotteryCard");
    // The callback waits for the whole clip, so a card needs an Animation component for its
    // arrival to be reported.
    cor = CallAfter(player->Length("ShowLotteryCard"),
                    Bind(&LotteryRewardItem::Revealed, std::move(callback)));
  } else {
    ltdScale.Kill();
    // Only the first child is shrunk to nothing; the object itself stays, as the callback still
    // has to find this card's index.
    object()->Child(0)->SetLocalScale(Vec3());
    callback(Ref<LotteryRewardItem>(this));
  }
}

void LotteryRewardItem::Revealed(Action<Ref<LotteryRewardItem>> callback) {
  if (mParticle) mParticle->Play();
  PlaySound("SE_STAR");
  callback(Ref<LotteryRewardItem>(this));
}

// Keeps the point's place on the screen but puts it at the card's distance from the camera along
// z: with the camera at -10 and the card at 0, the depth is 10. Without a canvas or a camera the
// point comes back unchanged.
Vec3 LotteryRewardItem::Canvas2World(Vec3 mPos) const {
  const Ref<Canvas> canvas = Canvas::Of(object());
  const Ref<Camera> eye = canvas ? canvas->viewer() : nullptr;
  if (!eye) return mPos;
  Vec3 screen = eye->WorldToScreen(mPos);
  screen.z = std::abs(eye->object()->position().z - object()->position().z);
  return eye->ScreenToWorld(screen);
}

void LotteryRewardItem::OnAdDouble(Action<> callBack) {
  if (isOther) {
    Profile().ChangeDollars(goldCount, "lottery reward");
    curRewardCount = 2 * goldCount;
  } else if (const auto row = Tables().GetRewardDatasByID(rewardId)) {
    curRewardCount = 2 * row->RewardCount;
    Grant(rewardId);
  }
  // Stored before the animation starts, because without an Animation component PlayDoubleAnimation
  // runs at once and takes it.
  doJob = std::move(callBack);
  if (const Ref<Animation> player = GetComponent<Animation>()) {
    player->Restart("ShowLotteryCardShake");
  } else {
    PlayDoubleAnimation();
  }
}

void LotteryRewardItem::PlayDoubleAnimation() {
  (isOther ? textGoldCount : textCount)->SetText(Times(curRewardCount));
  // doJob is emptied before it runs, so the callback of one doubling is used once.
  std::exchange(doJob, {})();
}

void LotteryRewardItem::OnDestroy() {
  ltdRot.Kill();
  ltdScale.Kill();
}
