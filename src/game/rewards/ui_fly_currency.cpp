/*
 * Runs a burst of currency icons and reports when the last one has landed. FlyCurrency makes a
 * temporary parent and starts one main task, whose handle marks the burst as running. That task
 * creates the icons under the parent, pops them out, sends them off in turn, then destroys the
 * parent and calls back. The two subclasses only choose where an icon bursts to and the path it
 * takes there.
 */
#include "game/rewards/ui_fly_currency.h"

#include "game/app/app.h"

REGISTER_COMPONENT(UIFlyCurrency);
REGISTER_COMPONENT(UIFlyCurrencyImprove);

void FlyingIcons::Describe(Type<FlyingIcons>& type) {
  type.Field("playFrameAnim", &FlyingIcons::playFrameAnim)
      .Field("maxNum", &FlyingIcons::maxNum)
      .Field("minNum", &FlyingIcons::minNum)
      .Field("timeToBoom", &FlyingIcons::timeToBoom)
      .Field("timeToWait", &FlyingIcons::timeToWait)
      .Field("timeToFly", &FlyingIcons::timeToFly)
      .Field("flyIcon", &FlyingIcons::flyIcon)
      .Field("animationCurve", &FlyingIcons::animationCurve);
}

void FlyingIcons::FlyCurrency(Vec3 to, Action<> callback) {
  if (isPlaying()) return;
  mParentOfCurrency = SceneObject::Create("parentOfCurrency", object());
  // At least one icon is needed even if both limits are 0, because the burst task awaits the
  // flight of the first icon in the list.
  const int count = std::max(1, Random::Range(minNum, maxNum + 1));
  cor = StartTask(BoombAndCollectCurrency(count, to, std::move(callback)));
}

void FlyingIcons::StopCor() {
  // The tasks stop first, so that none is left moving icons that go with the parent.
  StopTasks();
  cor = {};
  Destroy(mParentOfCurrency);
}

Ref<SceneObject> FlyingIcons::CreateCurrencyObj() const {
  const Ref<SceneObject> icon = Instantiate(flyIcon->object(), mParentOfCurrency);
  icon->ResetLocalPose();
  icon->SetActive(true);
  if (playFrameAnim) icon->Send("Play");
  return icon;
}

Task FlyingIcons::BoombAndCollectCurrency(int count, Vec3 to, Action<> callback) {
  std::vector<Ref<SceneObject>> icons;
  for (int i = 0; i < count; ++i) StartTask(BoomOut(icons.emplace_back(CreateCurrencyObj())));
  co_await Seconds(timeToBoom);
  for (int i = 1; i < count; ++i) StartTask(FlyToPos(icons[i], to, timeToWait * i));
  // The first icon leaves last, so waiting for it covers the rest. With 3 icons and a wait of 0.1,
  // icons 1 and 2 leave at 0.1 and 0.2, and icon 0 at 0.3.
  co_await FlyToPos(icons.front(), to, timeToWait * count);
  Destroy(mParentOfCurrency);
  // Cleared before the callback, which could not start another burst while this one still counted
  // as playing.
  cor = {};
  callback();
}

Task FlyingIcons::BoomOut(Ref<SceneObject> icon) {
  const Vec3 start = icon->position();
  const Vec3 target = start + BurstOffset();
  for (float elapsed = 0; elapsed < timeToBoom;) {
    elapsed += Time::delta();
    icon->SetPosition(BurstPoint(start, target, math::Clamp01(elapsed / timeToBoom)));
    co_await NextFrame();
  }
}

Task FlyingIcons::FlyToPos(Ref<SceneObject> icon, Vec3 to, float delay) {
  co_await Seconds(delay);
  // Read after the delay, when the burst has already moved the icon.
  const Vec3 start = icon->position();
  for (float elapsed = 0; elapsed < timeToFly;) {
    elapsed += Time::delta();
    icon->SetPosition(Lerp(start, to, animationCurve.Evaluate(elapsed / timeToFly)));
    co_await NextFrame();
  }
  PlaySound("SE_GETCURRENCY");
}

void UIFlyCurrency::Describe(Type<UIFlyCurrency>& type) {
  type.Extends<FlyingIcons>().Field("boomRange", &UIFlyCurrency::boomRange);
}

Vec3 UIFlyCurrency::BurstOffset() const { return Vec3(Random::InsideUnitCircle() * boomRange, 0); }

Vec3 UIFlyCurrency::BurstPoint(Vec3 start, Vec3 target, float share) const {
  return Slerp(start, target, share);
}

void UIFlyCurrencyImprove::Describe(Type<UIFlyCurrencyImprove>& type) {
  type.Extends<FlyingIcons>().Field("boomRange", &UIFlyCurrencyImprove::boomRange);
}

Vec3 UIFlyCurrencyImprove::BurstOffset() const {
  return {Random::Range(-boomRange.x, boomRange.x), Random::Range(-boomRange.y, boomRange.y),
          Random::Range(-boomRange.z, boomRange.z)};
}

Vec3 UIFlyCurrencyImprove::BurstPoint(Vec3 start, Vec3 target, float share) const {
  return Lerp(start, target, share);
}
