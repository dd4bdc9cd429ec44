/*
 * Flies the medal stars of a result along curves laid out by markers, and then one bullet icon
 * after another. Start turns the markers into paths once, and laidOut keeps the flights from using
 * paths that were not built. Each stage starts the next when it completes: PlayStarAni leads to
 * OnStarsMet and that to BulletAni, which calls itself with one bullet less until it reaches zero
 * and runs the final callback.
 */
#include "game/results/settlement/settle_ani_ctrl.h"

#include "game/app/app.h"
#include "game/data/local/player_proxy.h"

using Orv::Data::ShootPhase;

namespace {

constexpr char kScoreSound[] = "SE_SCORE_SHOW";
constexpr int kMeetingPoint = 9;

void Show(const Ref<SceneObject>& star, bool shown) {
  if (star) star->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(SettleAniCtrl);

void SettleAniCtrl::Describe(Type<SettleAniCtrl>& type) {
  using Self = SettleAniCtrl;
  type.Field("pos", &Self::pos)
      .Field("go_Copper", &Self::go_Copper)
      .Field("go_Sliver", &Self::go_Sliver)
      .Field("go_Gold", &Self::go_Gold)
      .Field("bullet", &Self::bullet)
      .Field("aniTime", &Self::aniTime)
      .Method("PlayStarAni", &Self::PlayGrade)
      .Method("BulletAni", &Self::PlayBullets);
}

void SettleAniCtrl::Start() {
  // PathOf indexes the markers without a check, so all thirteen must be there and set before a
  // path is built.
  if (std::ssize(pos) < kMarkers ||
      !std::ranges::all_of(pos, [](const auto& mark) { return !!mark; })) {
    Log::Error("SettleAniCtrl needs {0} markers, has {1}", kMarkers, pos.size());
    return;
  }
  // Copper and silver both end at the meeting point, and mainPathStar begins there, so the joined
  // star flies on without a jump.
  ltPathCopper = PathOf(2, 3, 4, kMeetingPoint);
  ltPathSliver = PathOf(5, 6, 7, kMeetingPoint);
  mainPathStar = PathOf(kMeetingPoint, 10, 11, 12);
  mainPathBullet = PathOf(0, 1, 7, 12);
  laidOut = true;
}

SettleAniCtrl::Path SettleAniCtrl::PathOf(int start, int endControl, int startControl,
                                          int end) const {
  // The controls change places here: PathOf(2, 3, 4, 9) gives the points of markers 2, 4, 3 and 9,
  // in the order of flight.
  return {pos[start]->position(), pos[startControl]->position(), pos[endControl]->position(),
          pos[end]->position()};
}

void SettleAniCtrl::PlayStarAni(const Orv::Data::PlayerShootParam& param, int count,
                                Action<> /*callback*/, Action<> done) {
  if (!laidOut || !go_Copper || !go_Sliver || !go_Gold) return;
  // A crown is gold and more, so it shows all three as well.
  Show(go_Copper, param.phase >= ShootPhase::Copper);
  Show(go_Sliver, param.phase >= ShootPhase::Silver);
  Show(go_Gold, param.phase >= ShootPhase::Gold);
  for (const Ref<SceneObject>& star : {go_Copper, go_Sliver, go_Gold})
    Tween::Scale(star, 1.0f, aniTime);
  Tween::MoveAlong(go_Copper, ltPathCopper, aniTime, Tween::Facing::Along2D);
  Tween::MoveAlong(go_Sliver, ltPathSliver, aniTime, Tween::Facing::Along2D);
  // Gold flies straight and carries the completion for all three, which works because they share
  // aniTime and arrive together.
  Tween::Move(go_Gold, pos[kMeetingPoint]->position(), aniTime)
      .OnComplete(Bind(&SettleAniCtrl::OnStarsMet, count, std::move(done)));
}

void SettleAniCtrl::OnStarsMet(int count, Action<> done) {
  // From here copper alone stands for the stars that met.
  Show(go_Gold, false);
  Show(go_Sliver, false);
  PlaySound(kScoreSound);
  Tween::MoveAlong(go_Copper, mainPathStar, aniTime, Tween::Facing::Along2D)
      .OnComplete(Bind(&SettleAniCtrl::BulletAni, count, std::move(done)));
}

// Each bullet sets off before the last one lands; there is one icon, so it starts over each time.
void SettleAniCtrl::BulletAni(int count, Action<> CallBack) {
  // Three bullets set off at 0, 0.15 and 0.3 seconds, and the callback runs at 0.45, while the
  // last one is still halfway.
  if (count <= 0) {
    if (CallBack) CallBack();
    return;
  }
  if (!laidOut || !bullet) return;
  bullet->SetLocalScale(Vec3::One());
  // The gap is half as long as a flight, so the previous flight is still moving the icon and has
  // to be stopped.
  bulletFlight.Kill();
  bulletFlight = Tween::MoveAlong(bullet, mainPathBullet, kBulletSeconds, Tween::Facing::Along2D);
  PlaySound(kScoreSound);
  nextBullet = Tween::DelayedCall(this, kBulletGap,
                                  Bind(&SettleAniCtrl::BulletAni, count - 1, std::move(CallBack)));
}

void SettleAniCtrl::PlayGrade(int phase) {
  Orv::Data::PlayerShootParam param = Orv::Data::PlayerProxy::instance().shootParam();
  // The phase comes from a script or clip as a plain number, so it is kept within the grades
  // before the cast.
  param.phase = static_cast<ShootPhase>(std::clamp(phase, 0, static_cast<int>(ShootPhase::Crown)));
  PlayStarAni(param, param.residueBullets, {}, {});
}

void SettleAniCtrl::PlayBullets(int count) { BulletAni(count, {}); }
