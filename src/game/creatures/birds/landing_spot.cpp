/*
 * Perches birds of the flock on spots, each of which holds one bird at a time under limits and
 * distances kept by a shared controller. When the flock arrives, InstantLand can seat standing
 * birds at once. Later GetFlockChild claims a bird near the spot, LateUpdate brings it in through
 * Approach and DrawIn, and ReleaseFlockChild sends it off again. On the spot's side, landing marks
 * a claimed bird, _idle one that stands, and _gotcha one whose position the spot sets in each
 * frame.
 */
#include "game/creatures/birds/landing_spot.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/creatures/birds/bird_animator_controller.h"
#include "game/creatures/birds/level_flock_controller.h"
#include "game/targets/object/target_object.h"

namespace {

// An approaching bird turns ever more sharply, so that it cannot circle the spot for ever.
constexpr float kDampingGrowth = 0.01f;

}  // namespace

REGISTER_COMPONENT(LandingSpotController);
REGISTER_COMPONENT(LandingSpot);

void LandingSpotController::Describe(Type<LandingSpotController>& type) {
  using Self = LandingSpotController;
  type.Field("spotList", &Self::spotList)
      .Field("landMaxCount", &Self::landMaxCount)
      .Field("birdID", &Self::birdID)
      .Field("landOnStart", &Self::landOnStart)
      .Field("ScareAndDelayLand", &Self::ScareAndDelayLand)
      .Field("autoCatchDelay", &Self::autoCatchDelay)
      .Field("checkBirdDistance", &Self::checkBirdDistance)
      .Field("bigLandDistance", &Self::bigLandDistance)
      .Field("middleLandDistance", &Self::middleLandDistance)
      .Field("smallLandDistance", &Self::smallLandDistance)
      .Field("randomRotate", &Self::randomRotate)
      .Field("landedRotateSpeed", &Self::landedRotateSpeed)
      .Field("onlyBirdsAbove", &Self::onlyBirdsAbove)
      .Field("takeClosest", &Self::takeClosest);
}

void LandingSpotController::OnCreate() {
  normalAnimCtrl = GetComponent<NormalAnimatorController>();
  EventBus::AddPermanent<Ref<LevelFlockController>>(LevelFlockController::kReadyEvent,
                                                    Bind(&LandingSpotController::OnGetLevelFlock));
}

// The spots take their standing birds before ReleaseNoStandBird deals with the rest.
void LandingSpotController::OnGetLevelFlock(Ref<LevelFlockController> flock) {
  levelFlock = flock;
  if (landOnStart) {
    for (const Ref<LandingSpot>& spot : spotList) spot->InstantLand();
  }
  if (flock) flock->ReleaseNoStandBird();
}

void LandingSpotController::LandAll() {
  for (const Ref<LandingSpot>& spot : spotList)
    spot->GetFlockChild(autoCatchDelay.x, autoCatchDelay.y);
}

// All the spots are emptied before the first one claims again, so the old birds do not count
// against landMaxCount.
void LandingSpotController::ScareAll() {
  for (const Ref<LandingSpot>& spot : spotList) spot->ReleaseFlockChild();
  if (ScareAndDelayLand) LandAll();
}

bool LandingSpotController::IsLandMax() const {
  return std::ranges::count_if(spotList, [](const auto& spot) { return spot->IsLandBird(); }) >=
         landMaxCount;
}

// Without an animator driver and its target, the perch counts as standing still, and IsDead
// likewise reports false.
bool LandingSpotController::IsMove() const {
  return normalAnimCtrl && normalAnimCtrl->targetObj && normalAnimCtrl->moveSpeed() > 0;
}

bool LandingSpotController::IsDead() const {
  return normalAnimCtrl && normalAnimCtrl->targetObj && normalAnimCtrl->targetObj->IsDead;
}

Ref<BirdAnimatorController> LandingSpotController::GetNearestBird(Vec3 pos) const {
  if (!levelFlock) return {};
  return levelFlock->GetNearestBird(pos, checkBirdDistance.x, checkBirdDistance.y, onlyBirdsAbove,
                                    takeClosest, birdID);
}

Ref<BirdAnimatorController> LandingSpotController::GetBirdByID() const {
  return levelFlock ? levelFlock->GetStandBirdByID(birdID) : nullptr;
}

void LandingSpot::Describe(Type<LandingSpot>& type) {
  type.Field("spotCtrl", &LandingSpot::spotCtrl);
}

bool LandingSpot::HasRoom() const { return !bird && spotCtrl && !spotCtrl->IsLandMax(); }

// A minDelay of 0 or less claims at once, whatever maxDelay is; 2 and 5 wait between 2 and 5
// seconds. A new delay replaces the one that is running, and the room is checked only when it is
// over.
void LandingSpot::GetFlockChild(float minDelay, float maxDelay) {
  if (minDelay <= 0) return GetFlockChild();
  cor.Stop();
  cor = pellam::Game::DelayedCall(BindWeak([this] { GetFlockChild(); }),
                                  Random::Range(minDelay, maxDelay));
}

void LandingSpot::GetFlockChild() {
  if (!HasRoom() || spotCtrl->IsDead() || !activeAndEnabled()) return;
  bird = spotCtrl->GetNearestBird(object()->position());
  if (!bird) return;
  landing = true;
  bird->BeginLanding(this);
}

void LandingSpot::InstantLand() {
  if (!HasRoom()) return;
  bird = spotCtrl->GetBirdByID();
  if (!bird) return;
  // All three flags are set, so LateUpdate skips the approach and holds the bird from the start.
  _gotcha = landing = _idle = true;
  bird->object()->SetActive(true);
  bird->InitialStand(object()->position());
}

// Cancels a claim that is still waiting, even if the spot is empty. A dead bird is not sent off;
// LateUpdate lets go of it once the spot has it.
void LandingSpot::ReleaseFlockChild() {
  cor.Stop();
  if (!bird || bird->IsDead()) return;
  lerpCounter = 0;
  _gotcha = landing = _idle = false;
  std::exchange(bird, nullptr)->ReleaseSpotBird();
}

void LandingSpot::LateUpdate() {
  if (!bird) {
    lerpCounter = 0;
    _idle = _gotcha = false;
    return;
  }
  if (bird->pause) return;
  const Vec3 target = object()->position() + bird->landingPosOffset;
  if (!_gotcha) {
    if (landing) Approach(target);
  } else if (bird->IsDead()) {
    bird = nullptr;
    landing = false;
  } else {
    bird->object()->SetPosition(target);
    RotateBird();
  }
}

// With distances of 10, 3 and 0.5, a bird 12 away just flies on, at 8 it slows and shows its
// landing, at 2 it is drawn in, and at 0.3 it stands.
void LandingSpot::Approach(Vec3 target) {
  const float distance = Distance(bird->object()->position(), target);
  bird->SetWayPoint(target);
  if (distance <= spotCtrl->middleLandDistance) {
    DrawIn(target, distance);
    // Must return here: the release has cleared bird, and StopMoveAndTryLand would undo the
    // birdMove that it has just set.
    if (spotCtrl->IsMove() || spotCtrl->IsDead()) return ReleaseFlockChild();
    bird->StopMoveAndTryLand();
  } else if (distance < spotCtrl->bigLandDistance) {
    bird->SetTrigger(LevelFlockController::Anim_Landing);
    bird->CaculateTargetLandSpeed_max();
    bird->CaculateLandDamping();
  }
  bird->damping += kDampingGrowth;
}

void LandingSpot::DrawIn(Vec3 target, float distance) {
  if (distance < spotCtrl->smallLandDistance) {
    // Runs once per landing, as a repeat would restart the idle animation and the timer of the
    // stay.
    if (!std::exchange(_idle, true)) bird->StandAtSpot();
    _gotcha = true;
  } else {
    bird->CaculateTargetLandSpeed_min();
    // The spot moves the bird now that birdMove is off. The step shrinks with the distance: 2
    // units away, at speed 6 and a frame of 0.02 seconds, it is 0.24.
    bird->object()->Move((target - bird->object()->position()) * Time::delta() * bird->speed);
  }
  RotateBird();
}

// The share grows with each frame, so the turn speeds up: at 0.02 seconds per frame and a
// landedRotateSpeed of 2 it is 0.04 at first and 0.4 in the tenth frame. With randomRotate, a
// standing bird keeps its heading.
void LandingSpot::RotateBird() {
  if (spotCtrl->randomRotate && _idle) return;
  const float share =
      Time::delta() * static_cast<float>(++lerpCounter) * spotCtrl->landedRotateSpeed;
  const Vec3 angles = bird->object()->euler();
  bird->object()->SetEuler(angles.WithY(math::LerpAngle(angles.y, object()->euler().y, share)));
}
