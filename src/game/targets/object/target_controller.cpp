/*
 * Keeps a target's colliders with their scores, and runs the countdown to its automatic end. Start
 * settles the collider list, which the score lookups and switches then read. DestoryDelay arms the
 * countdown, HoldTimer and OnSpeedChanged adjust it, and FixedUpdate runs it down and fires it
 * once.
 */
#include "game/targets/object/target_controller.h"

#include "engine/render/renderer.h"

REGISTER_COMPONENT(pellam::TargetController);

namespace pellam {
namespace {

constexpr char kApproachLayer[] = "JinJie";
constexpr char kMagnifiedHeart[] = "XinZangFangDa";

}  // namespace

void TargetColliderEntity::Describe(Type<TargetColliderEntity>& type) {
  type.Field("collider", &TargetColliderEntity::collider)
      .Field("score", &TargetColliderEntity::score);
}

void TargetController::Describe(Type<TargetController>& type) {
  type.Field("autoDestoryOnAnimEnd", &TargetController::autoDestoryOnAnimEnd)
      .Field("TcType", &TargetController::TcType)
      .Field("CameraFollow", &TargetController::CameraFollow)
      .Field("DelayMatchedTime", &TargetController::DelayMatchedTime)
      .Field("promptType", &TargetController::promptType)
      .Field("followPoints", &TargetController::followPoints)
      .Field("colliders", &TargetController::colliders)
      .Field("IsCrownTarget", &TargetController::_isCrownTarget)
      .Field("signPoint", &TargetController::signPoint);
}

// Scores of 0 and 3 are reported, while 1 and 3, or 0 and 0, pass. An empty list passes as well,
// since any_of is then false and front is not reached.
void TargetController::Validate() const {
  const auto scores = [](const TargetColliderEntity& entry) { return entry.score > 0; };
  if (std::ranges::any_of(colliders, scores) && !scores(colliders.front())) {
    ReportFault("the first collider must be the body, with a score of at least 1");
  }
}

void TargetController::Start() {
  const auto magnified = std::ranges::find_if(colliders, [](const TargetColliderEntity& entry) {
    return entry.collider && entry.collider->object()->name() == kMagnifiedHeart;
  });
  if (magnified != colliders.end()) {
    magnified->collider->object()->SetActive(false);
    // Once out of the list, it no longer scores, and ActiveCollider does not touch it.
    colliders.erase(magnified);
  }
  if (signPoint) heart = signPoint->GetComponent<Renderer>();
}

int TargetController::GetScore(const Ref<Collider>& collider) const {
  const auto found = std::ranges::find(colliders, collider, &TargetColliderEntity::collider);
  return found == colliders.end() ? 0 : found->score;
}

bool TargetController::Owns(const Ref<Collider>& collider) const {
  // An entry may have no collider, and would match an empty argument without this check.
  return collider &&
         std::ranges::find(colliders, collider, &TargetColliderEntity::collider) != colliders.end();
}

// The last collider on the layer wins and is remembered. While none is found, each call searches
// again.
Ref<Collider> TargetController::GetJinJie() {
  if (s_jinjie) return s_jinjie;
  const int layer = Layers::Find(kApproachLayer);
  for (const TargetColliderEntity& entry : colliders) {
    if (entry.collider && entry.collider->object()->layer() == layer) s_jinjie = entry.collider;
  }
  return s_jinjie;
}

void TargetController::ActiveCollider(bool activeFlag) {
  for (const TargetColliderEntity& entry : colliders) {
    if (entry.collider) entry.collider->SetEnabled(activeFlag);
  }
}

void TargetController::RemoveWeakSpots() {
  const auto isWeakSpot = [](const TargetColliderEntity& entry) { return entry.score > 1; };
  for (const TargetColliderEntity& entry : colliders) {
    // The objects must be switched off before the erase, which drops the entries that lead to
    // them. Scores of 1, 5 and 0 leave 1 and 0.
    if (isWeakSpot(entry) && entry.collider) entry.collider->object()->SetActive(false);
  }
  std::erase_if(colliders, isWeakSpot);
}

void TargetController::DestoryDelay(float sec, Action<> callback) {
  _destoryCD = sec;
  _customCallback = std::move(callback);
  destoryTimerEnable = true;
}

void TargetController::OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime) {
  if (animSpeedRatio <= 0) return;
  // Only the part before the delay scales with the animation. With preTime 3, delayTime 1 and 3
  // seconds left, a ratio of 2 turns the 2 moving seconds into 1 and keeps the last one, which
  // makes 2.
  const float moving = math::Min(preTime - delayTime, _destoryCD);
  _destoryCD = moving / animSpeedRatio + (_destoryCD - moving);
}

void TargetController::HoldTimer(bool held) {
  if (held) {
    // timerHeld records that a running timer was stopped, so a release does not start one that
    // never ran. Holding twice keeps the record.
    timerHeld |= std::exchange(destoryTimerEnable, false);
  } else {
    destoryTimerEnable |= std::exchange(timerHeld, false);
  }
}

void TargetController::FixedUpdate() {
  if (!destoryTimerEnable) return;
  _destoryCD -= Time::delta();
  if (_destoryCD >= 0) return;

  // The timer is reset and the callback taken out before it runs, so a callback that calls
  // DestoryDelay arms a new countdown that stays intact.
  _destoryCD = math::kMaxFloat;
  destoryTimerEnable = false;
  std::exchange(_customCallback, {})();
  OnAutoDestory();
}

}  // namespace pellam
