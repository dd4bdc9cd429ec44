/*
 * Play adds clones to DataList, and Update moves each listed clone one step a frame: first
 * outwards while its burst speed falls, then towards the end point. An icon that gets there is
 * hidden, taken off the list and reported through ItemCall. When the last one lands, Stop resets
 * the angle and calls Complete; called earlier, it also destroys the clones still in flight.
 */
#include "game/results/widgets/fly_icon_anim.h"

#include <numbers>

REGISTER_COMPONENT(FlyIconAnim);

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBurstSpeed = 30;
constexpr float kSpeedSpread = 10;
// The burst is over once it has slowed to this.
constexpr float kDriftSpeed = 10;

float Scattered(float direction) { return (direction + Random::Value() * kPi / 3) * 0.5f; }

}  // namespace

void FlyIconAnim::Describe(Type<FlyIconAnim>& type) {
  type.Field("ImgClone", &FlyIconAnim::ImgClone)
      .Field("Container", &FlyIconAnim::Container)
      .Field("LocalPosStart", &FlyIconAnim::LocalPosStart)
      .Field("LocalPosEnd", &FlyIconAnim::LocalPosEnd)
      .Field("Count", &FlyIconAnim::Count)
      .Field("Rotate", &FlyIconAnim::Rotate)
      .Field("SpeedUp", &FlyIconAnim::SpeedUp)
      .Field("SpeedDown", &FlyIconAnim::SpeedDown)
      .Field("SpeedMax", &FlyIconAnim::SpeedMax)
      .Field("CheckMax", &FlyIconAnim::CheckMax);
}

void FlyIconAnim::Play() {
  // Without icons nothing flies and neither action is called. The guard also keeps a zero Count
  // from the division at the end.
  if (Count < 1) return;
  if (Rotate == 0) Rotate = Random::Value() * kPi;
  Container->SetActive(true);
  const Vec3 end = LocalPosEnd->localPosition();
  for (int i = 0; i < Count; ++i) {
    const Ref<SceneObject> icon = Instantiate(ImgClone, Container);
    icon->SetLocalPosition(LocalPosStart->localPosition());
    icon->SetActive(true);
    DataList.push_back({.data = icon,
                        .end = {end.x, end.y},
                        .speed = Random::Value() * kSpeedSpread,
                        .ySpeed = Random::Value() * kSpeedSpread + kBurstSpeed,
                        .direction = {Scattered(std::cos(Rotate)), Scattered(std::sin(Rotate))}});
  }
  // Turns the next burst by a share of half a circle: with 10 icons, about 0.31 radians.
  Rotate += kPi / Count;
}

void FlyIconAnim::Stop() {
  Rotate = BaseRotate;
  // The list is emptied before Complete runs, so a Play from within that action starts on a fresh
  // list.
  for (const FlyIconData& icon : std::exchange(DataList, {})) Destroy(icon.data);
  Complete();
}

bool FlyIconAnim::Advance(FlyIconData& icon) const {
  const Vec3 at = icon.data->localPosition();
  Vec2 step;
  // With a SpeedDown of 7, a burst speed of 35 falls to 28, 21, 14 and 7 in four frames. From the
  // fifth on the icon steers, while the remaining 7 still adds a sideways drift.
  if (icon.ySpeed > kDriftSpeed) {
    icon.ySpeed -= SpeedDown;
  } else {
    if (icon.speed < SpeedMax) icon.speed += SpeedUp;
    const Vec2 way = icon.end - Vec2(at.x, at.y);
    // The distance is the sum of both axes, not the straight line. For a way of (300, 100) and a
    // speed of 20, the step is (15, 5).
    const float distance = std::abs(way.x) + std::abs(way.y);
    if (distance < CheckMax) return true;
    step = way * (icon.speed / distance);
  }
  step += icon.direction * icon.ySpeed;
  icon.data->SetLocalPosition({at.x + step.x, at.y + step.y, 1});
  return false;
}

void FlyIconAnim::Update() {
  const size_t arrived = std::erase_if(DataList, [this](FlyIconData& icon) {
    if (!Advance(icon)) return false;
    icon.Stop();
    return true;
  });
  // The calls wait until erase_if is done, because an action that starts or stops a burst changes
  // the same list.
  for (size_t i = 0; i < arrived; ++i) ItemCall();
  if (arrived > 0 && DataList.empty()) Stop();
}
