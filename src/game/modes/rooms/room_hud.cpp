/*
 * Drives three battle displays: a head shot counter, the player's life bar and a life bar that
 * hangs over a target. Events come in through the public methods, which set the widgets at once
 * and leave the rest to a per-frame update or a tween. Init has to run before the monster bar can
 * follow its target or scale its damage.
 */
#include "game/modes/rooms/room_hud.h"

#include "game/battle/state/player_info.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr char kShowClip[] = "HeadShotShow";
constexpr char kCountClip[] = "HeadShotTextAni";
constexpr char kCountFormat[] = "x{0}";
constexpr float kHpScale = 100;
constexpr float kTrailSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(HeadShotCtrl);
REGISTER_COMPONENT(PlayerHpBarCtrl);
REGISTER_COMPONENT(PracticeHeamalStrans);

void HeadShotCtrl::Describe(Type<HeadShotCtrl>& type) {
  type.Field("headShotCount", &HeadShotCtrl::headShotCount)
      .Field("mAni", &HeadShotCtrl::mAni)
      .Field("point", &HeadShotCtrl::point)
      .Field("timer", &HeadShotCtrl::timer);
}

void HeadShotCtrl::WriteCount(int count) {
  if (headShotCount) headShotCount->SetText(Format(kCountFormat, count));
}

void HeadShotCtrl::OnHeadShot(const Ref<PlayerInfo>& player) {
  curTime = 0;
  isShow = true;
  // With the banner down, the old count rides in on the show clip and the new one replaces it when
  // the clip ends: from headShot 2 it reads x2, then x3. A first head shot has no old count to
  // write.
  if (player->headShot > 0) WriteCount(player->headShot);
  ++player->headShot;
  if (point->activeSelf()) {
    if (mAni) mAni->Restart(kCountClip);
    return WriteCount(player->headShot);
  }
  point->SetActive(true);
  if (!mAni) return WriteCount(player->headShot);
  mAni->Restart(kShowClip);
  Tween::DelayedCall(this, mAni->Length(kShowClip), BindWeak([this, player] {
                       if (mAni) mAni->Restart(kCountClip);
                       // Read when the call runs, so a head shot landing during the show clip is
                       // included.
                       if (player) WriteCount(player->headShot);
                     }));
}

void HeadShotCtrl::Update() {
  if (!isShow) return;
  curTime += Time::delta();
  if (curTime < timer) return;
  isShow = false;
  curTime = 0;
  point->SetActive(false);
}

void PlayerHpBarCtrl::Describe(Type<PlayerHpBarCtrl>& type) {
  type.Field("playerHpSlider", &PlayerHpBarCtrl::playerHpSlider)
      .Field("interiorSlider", &PlayerHpBarCtrl::interiorSlider)
      .Field("timeTakenDuringLerp", &PlayerHpBarCtrl::timeTakenDuringLerp);
}

void PlayerHpBarCtrl::SetPlayerHp(float curHp) {
  const float share = curHp / kHpScale;
  playerHpSlider->SetValue(share);
  // The trail starts from where it stands, so a change in mid-trail causes no jump. A drop from
  // 100 to 80 puts the first bar at 0.8 while the second sets out from 1.
  fromValue = interiorSlider ? interiorSlider->value() : share;
  toValue = share;
  timeStartedLerping = Time::real();
  isLerping = true;
}

void PlayerHpBarCtrl::Update() {
  if (!isLerping) return;
  // The factor 2 ends the trail in half of timeTakenDuringLerp: with 1, progress is 0.5 after 0.25
  // s. A duration of 0 finishes on the next update without a division.
  const float progress =
      timeTakenDuringLerp > 0 ? (Time::real() - timeStartedLerping) * 2 / timeTakenDuringLerp : 1;
  if (interiorSlider) interiorSlider->SetValue(math::Lerp(fromValue, toValue, progress));
  if (progress >= 1) isLerping = false;
}

void PracticeHeamalStrans::Describe(Type<PracticeHeamalStrans>& type) {
  type.Field("enemyHp", &PracticeHeamalStrans::enemyHp)
      .Field("enemyHpBg", &PracticeHeamalStrans::enemyHpBg)
      .Field("mObj", &PracticeHeamalStrans::mObj);
}

void PracticeHeamalStrans::Init(const Ref<TargetObject>& target) {
  if (mObj) mObj->SetActive(false);
  targetObj = target;
  monsterLife = target->Life();
  enemyHp->SetValue(1);
  if (enemyHpBg) enemyHpBg->SetValue(1);
  isInit = true;
}

void PracticeHeamalStrans::LateUpdate() {
  if (!isInit || !targetObj) return;
  const Ref<EnemyController> mover = targetObj->monster.EnemyCtrl();
  if (!mover || !mover->hpBarPos) return Log::Error("can not found the pos of lifeBar");
  object()->SetPosition(mover->hpBarPos->position());
}

void PracticeHeamalStrans::OnMonsterAttacked(int life) {
  if (!std::exchange(isAttacked, true) && mObj) mObj->SetActive(true);
  // A last blow leaves the sliders to OnMonsterDie. The test on monsterLife keeps the division
  // below from zero; 30 of 120 gives 0.25.
  if (life <= 0 || monsterLife <= 0) return;
  enemyHp->SetValue(static_cast<float>(life) / static_cast<float>(monsterLife));
  // An older trail would go on pulling enemyHpBg towards its own end value.
  mTrail.Kill();
  if (enemyHpBg) mTrail = Tween::Fill(enemyHpBg, enemyHp->value(), kTrailSeconds);
}

void PracticeHeamalStrans::OnMonsterDie() {
  mTrail.Kill();
  enemyHp->SetValue(0);
  if (enemyHpBg) enemyHpBg->SetValue(0);
  object()->SetActive(false);
}
