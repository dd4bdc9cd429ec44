/*
 * Carries a dropped item from its appearance to its pick-up. InitData supplies the values, Start
 * places the effect and starts the clock, and Update grows and spins the item until its time is
 * up. PickUp then hands the object to two tweens, and the end of the flight destroys it and
 * broadcasts its id.
 */
#include "game/creatures/scenery/auto_rotation.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/creatures/scenery/timed_effect.h"
#include "game/targets/manager/target_manager.h"

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kArrivalScale = 0.1f;

}  // namespace

REGISTER_COMPONENT(AutoRotation);

void AutoRotation::Describe(Type<AutoRotation>& type) {
  type.Field("mItemID", &AutoRotation::mItemID)
      .Field("mAutoRotationSpeed", &AutoRotation::mAutoRotationSpeed)
      .Field("mHideTime", &AutoRotation::mHideTime)
      .Field("mScale", &AutoRotation::mScale)
      .Field("mScaleTime", &AutoRotation::mScaleTime)
      .Field("mDisplayEffectName", &AutoRotation::mDisplayEffectName)
      .Field("mPos", &AutoRotation::mPos);
}

void AutoRotation::InitData(int itemID, float scale, const Ref<TargetManager>& targetMgr,
                            Vec3 pos) {
  mItemID = itemID;
  mScale = scale;
  mTargetMgr = targetMgr;
  mPos = pos;
}

void AutoRotation::Start() {
  // The effect hangs on no node, so it isn't destroyed along with the item's object; OnDestroy
  // removes it.
  mEffect = TimedEffect::Attach(mDisplayEffectName, {});
  if (!mEffect) return Log::Error("AutoRotation effectPrefab is null !!!");
  mEffect->SetPosition(object()->position());
  // If PickUp ran before Start, the item is already in flight and Update must not take it over
  // again.
  mBeginUpdate = !pickedUp;
}

void AutoRotation::Update() {
  if (!mBeginUpdate) return;
  mHideDletaTime += Time::delta();
  if (mHideDletaTime > mHideTime) {
    PickUp();
    if (mTargetMgr) mTargetMgr->RemoveDropItem(this);
    return;
  }
  // The scale grows linearly and then holds: with mScaleTime at 2, the item has a quarter of
  // mScale after 0.5 seconds. A time of 0 or less gives full size at once and avoids the division.
  object()->SetLocalScale(mScale *
                          (mScaleTime > 0 ? math::Min(mHideDletaTime / mScaleTime, 1) : 1));
  object()->RotateAround(object()->position(), Vec3::Up(), -mAutoRotationSpeed * Time::delta());
}

void AutoRotation::PickUp() {
  // Later calls return here, so an item starts one flight and is broadcast once.
  if (std::exchange(pickedUp, true)) return;
  // Update would otherwise set the scale each frame and work against the shrinking tween.
  mBeginUpdate = false;
  Tween::Scale(object(), kArrivalScale, kFlightSeconds);
  Tween::Move(object(), mPos, kFlightSeconds).OnComplete(Bind([this] {
    Destroy(object());
    EventBus::Broadcast(kPickedUpEvent, mItemID);
  }));
}
