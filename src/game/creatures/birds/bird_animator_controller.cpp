/*
 * Flies one bird between waypoints that its flock hands out, lets landing spots perch it, and
 * throws its body down at death. Update does nothing until InitBird has succeeded. Then it steers
 * on one frame of the flock's cycle and, while birdMove holds, moves the bird by the stored offset
 * in every frame. CheckWayPoint leads through Wander to SetRandomMode, which picks flying, gliding
 * or diving. Landing spots take a bird over and give it back through the flags landing and
 * birdMove. Once dead is set, steering and triggers stop, and delayed calls carry out the fall and
 * the removal.
 */
#include "game/creatures/birds/bird_animator_controller.h"

#include "engine/render/camera.h"
#include "game/app/app.h"
#include "game/creatures/birds/landing_spot.h"
#include "game/creatures/birds/level_flock_controller.h"
#include "game/targets/object/target_object.h"

namespace {

using Flock = LevelFlockController;

// The frame of the flock's cycle on which birds steer.
constexpr int kSteeringFrame = 1;
constexpr float kStuckGrowth = 2;
constexpr float kSpeedEasing = 2.5f;
constexpr float kLevellingEasing = 1.75f;
constexpr int kFirstIdlePercent = 51;
constexpr int kPerchSpreadDegrees = 60;
constexpr float kDropSeconds = 0.1f;
constexpr float kVanishSeconds = 5;
constexpr float kCorpseSeconds = 10;
constexpr float kWaterDrag = 6;

// A range with fewer than two numbers leaves the defaults from the header in place.
void TakeRange(const std::vector<float>& range, float& low, float& high) {
  if (range.size() < 2) return;
  low = range[0];
  high = range[1];
}

void SetFree(RigidBody& body, bool free) {
  if (const Ref<Collider> collider = body.GetComponent<Collider>()) collider->SetEnabled(free);
  body.useGravity = free;
  body.kinematic = !free;
}

}  // namespace

REGISTER_COMPONENT(BirdAnimatorController);
REGISTER_COMPONENT(BirdNormalBehavior);

void BirdAnimatorController::Describe(Type<BirdAnimatorController>& type) {
  using Self = BirdAnimatorController;
  type.Field("animator", &Self::animator)
      .Field("modelTran", &Self::modelTran)
      .Field("rbArray", &Self::rbArray)
      .Field("landingPosOffset", &Self::landingPosOffset)
      .Field("flatFly", &Self::flatFly)
      .Field("flatSoar", &Self::flatSoar)
      .Field("maxTingLiuTime", &Self::maxTingLiuTime);
}

void BirdAnimatorController::OnCreate() {
  if (!modelTran && animator) modelTran = animator->object();
  for (const Ref<RigidBody>& body : rbArray) SetFree(*body, false);
}

void BirdAnimatorController::OnDestroy() {
  cor.Stop();
  s_deltaCoro.Stop();
}

void BirdAnimatorController::InitBird(int birdState, const pellam::BirdInfoDefine& birdData) {
  // Until the flock is set up the call has no effect and can be repeated; after the first success
  // further calls are ignored.
  if (inited || !levelFlock || !levelFlock->IsSetUp()) return;
  inited = true;
  pause = false;
  groupIndex = levelFlock->AddBird(this);
  TakeSettings(birdData);
  LoadEffectAndSound();
  if (birdState != static_cast<int>(BirdInitState::Stand)) return RandomFlyOrGlide();

  // Together with the inactive object this is the state that IsStandHiddenBird looks for. It lasts
  // until a landing spot seats the bird or ReliveToFly sends it up.
  landing = true;
  birdMove = false;
  targetObj->SetDeadForBird(true);
  object()->SetActive(false);
}

void BirdAnimatorController::TakeSettings(const pellam::BirdInfoDefine& birdData) {
  TakeRange(birdData.Damping, minDamping, maxDamping);
  TakeRange(birdData.MoveSpeed, minSpeed, maxSpeed);
  TakeRange(birdData.AnimationSpeed, minAnimationSpeed, maxAnimationSpeed);
  diveValue = birdData.DiveValue;
  diveFrequency = birdData.DiveFrequency;
  glideMaxTime = birdData.GlideMaxTime;
  glideFrequency = birdData.GlideFrequency;
  landSpeedDownRate = birdData.LandSpeedDownRate;
  landDamping = birdData.LandDamping;
  deadPower = birdData.DeadPower;
  deadUp = birdData.DeadUp;
  speed = minSpeed;
}

void BirdAnimatorController::LoadEffectAndSound() {
  const auto row = Tables().GetTargetEffectConfigureByID(GetBirdID());
  if (!row) return;
  if (const auto effect = Tables().GetEffectByID(row->FeatherEffect))
    featherEffect = effect->assetPath;
  deadSound = row->deathSoundPath;
  flyInSkySound = row->FlySoundPath;
}

int BirdAnimatorController::GetBirdID() const {
  return targetObj ? targetObj->m_targetData->ID : 0;
}

bool BirdAnimatorController::IsStandHiddenBird() const {
  return !object()->activeSelf() && landing && !birdMove;
}

bool BirdAnimatorController::IsStandBirdNoSpot() const {
  return landing && !birdMove && !dead && targetObj->IsDead;
}

void BirdAnimatorController::SetTrigger(std::string_view animName) {
  if (dead) return;
  // A trigger that has not been used up yet could otherwise fire later and override the new one.
  for (const char* trigger : {Flock::Anim_Fly, Flock::Anim_Glide, Flock::Anim_Landing}) {
    animator->ResetTrigger(trigger);
  }
  animator->SetTrigger(animName);
}

void BirdAnimatorController::PauseBirdAnimation() {
  pause = true;
  beforePauseAnimSpeed = std::exchange(animator->speed, 0);
}

void BirdAnimatorController::RecoverBirdAnimation() {
  pause = false;
  animator->speed = std::exchange(beforePauseAnimSpeed, 0);
}

// During a pause the new speed goes to the stored value, so that a change of mode does not set the
// frozen animation going.
void BirdAnimatorController::ModifyAnimationSpeed() {
  (pause ? beforePauseAnimSpeed : animator->speed) =
      dived || landing ? maxAnimationSpeed : Random::Range(minAnimationSpeed, maxAnimationSpeed);
}

void BirdAnimatorController::RandomFlyOrGlide() {
  landing = false;
  birdMove = true;
  dived = Random::Chance(0.5f);
  Wander(0);
}

void BirdAnimatorController::Wander(float delay) {
  if (landing) return;
  damping = Random::Range(minDamping, maxDamping);
  targetSpeed = Random::Range(minSpeed, maxSpeed);
  CallAfter(delay, BindWeak(&BirdAnimatorController::SetRandomMode));
}

void BirdAnimatorController::SetRandomMode() {
  CancelCalls();
  if (!birdMove || !levelFlock) return;
  // With the default frequencies, a bird that has not just dived glides in 50% of cases, dives in
  // 0.5 * 0.2 = 10% if it is higher than diveValue, and otherwise flies. One that has just dived
  // flies next.
  if (!dived && Random::Value() < glideFrequency) return Glide();
  if (!dived && Random::Value() < diveFrequency && object()->position().y > diveValue)
    return Dive();
  Fly();
}

void BirdAnimatorController::Fly() {
  if (!birdMove) return;
  SetTrigger(Flock::Anim_Fly);
  glide = false;
  // Must come before dived is cleared, so that a bird coming out of a dive flaps at
  // maxAnimationSpeed.
  ModifyAnimationSpeed();
  wayPoint = levelFlock->FindWaypoint(groupIndex);
  dived = false;
}

void BirdAnimatorController::Glide() {
  SetTrigger(Flock::Anim_Glide);
  wayPoint = levelFlock->FindWaypoint(groupIndex);
  glide = true;
}

void BirdAnimatorController::Dive() {
  SetTrigger(Flock::Anim_Glide);
  wayPoint = levelFlock->FindWaypoint(groupIndex) + Vec3::Down() * diveValue;
  dived = true;
}

void BirdAnimatorController::Update() {
  if (!inited || pause || dead || !levelFlock) return;
  if (levelFlock->updateCounter == kSteeringFrame) {
    const float delta = levelFlock->newDelta;
    LimitGlide(delta);
    CheckWayPoint(delta);
    Steer(delta);
    if (birdMove) LevelModel(delta);
  }
  if (birdMove) object()->Move(s_offset);
}

// A glideMaxTime of 0 or less sets no limit. The timer runs on over several glides and goes back
// to zero only when the limit is passed.
void BirdAnimatorController::LimitGlide(float delta) {
  if (!glide || glideMaxTime <= 0) return;
  if (glideTimer <= glideMaxTime) {
    glideTimer += delta;
    return;
  }
  Fly();
  glideTimer = 0;
}

void BirdAnimatorController::CheckWayPoint(float delta) {
  if (!landing &&
      Distance(object()->position(), wayPoint) >= levelFlock->GetSpawnWidth() + stuckCounter) {
    stuckCounter += delta * kStuckGrowth;
    return;
  }
  stuckCounter = 0;
  Wander(0);
}

void BirdAnimatorController::Steer(float delta) {
  // The speed eases even while birdMove is off, because LandingSpot::DrawIn moves the bird by it.
  speed = math::Lerp(speed, targetSpeed, delta * kSpeedEasing);
  // A perched bird's heading is its spot's affair.
  if (!birdMove) return;
  const Vec3 position = object()->position();
  if (wayPoint != position) {
    object()->SetRotation(
        Slerp(object()->rotation(), Quat::LookRotation(wayPoint - position), delta * damping));
  }
  if (Distance(position, levelFlock->GetPosBuffer(groupIndex)) < levelFlock->GetSpawnWidth()) {
    levelFlock->SetFlockRandomPosition(groupIndex);
  }
  // Update applies this offset in every frame until the next steering, hence the division: at
  // speed 12, delta 0.05 and a divisor of 2, each frame moves the bird by 0.3.
  s_offset = object()->forward() * speed * delta / Flock::updateDivisor;
}

void BirdAnimatorController::LevelModel(float delta) {
  const bool climbing = (glide ? flatSoar : flatFly) && wayPoint.y > object()->position().y;
  // Cancels the body's pitch: a body at -30 degrees eases the model towards 30, which leaves it
  // level. Otherwise the model returns to 0 and tilts with the body.
  const float pitch = climbing || landing ? -object()->localEuler().x : 0;
  const Vec3 angles = modelTran->localEuler();
  modelTran->SetLocalEuler(
      angles.WithX(math::LerpAngle(angles.x, pitch, delta * kLevellingEasing)));
}

void BirdAnimatorController::ReliveToFly() {
  targetObj->SetDeadForBird(false);
  object()->SetActive(true);
  RandomFlyOrGlide();
}

// The position is set before the rotation, which is reckoned from it.
void BirdAnimatorController::InitialStand(Vec3 pos) {
  object()->SetPosition(pos + landingPosOffset);
  InitialRotate();
  landing = true;
  birdMove = false;
  targetObj->SetDeadForBird(false);
  StandAtSpot();
}

void BirdAnimatorController::InitialRotate() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return object()->Rotate({0, static_cast<float>(Random::Range(0, 360)), 0});
  // Level, for the hunter stands high and the bird must not lie on its back.
  const Vec3 towardsHunter = (camera->object()->position() - object()->position()).WithY(0);
  const auto spread = static_cast<float>(Random::Range(-kPerchSpreadDegrees, kPerchSpreadDegrees));
  object()->SetRotation(Quat::AngleAxis(spread, Vec3::Up()) * Quat::LookRotation(towardsHunter));
}

// With landing set, Wander returns at once, so the waypoint that the spot sets is not replaced.
// birdMove is left alone, so the bird still flies there by itself.
void BirdAnimatorController::BeginLanding(const Ref<LandingSpot>& landingSpot) {
  s_landingSpot1 = landingSpot;
  landing = true;
}

void BirdAnimatorController::StandAtSpot() {
  const int variant = Random::Range(0, 100) < kFirstIdlePercent ? 1 : 2;
  animator->speed = 1;
  animator->Play(Format("Base Layer.Idle.Idle{0}", variant), Random::Range(0.1f, 0.8f));
  // It stands upright, whatever the angle of its approach.
  object()->SetEuler({0, object()->euler().y, 0});
  modelTran->SetLocalEuler(modelTran->localEuler().WithX(0));
  s_deltaCoro.Stop();
  s_deltaCoro = pellam::Game::DelayedCall(BindWeak(&BirdAnimatorController::QuGan), maxTingLiuTime);
}

// The stay may have ended in another way by now, so the spot must still hold this very bird. A
// bird that was only seated by InitialStand has no s_landingSpot1 and stays.
void BirdAnimatorController::QuGan() {
  if (s_landingSpot1 && s_landingSpot1->bird == this) s_landingSpot1->ReleaseFlockChild();
}

// landing must be off before Wander, which would otherwise return. dived makes the first mode a
// plain flight, and speed climbs from 0 towards targetSpeed.
void BirdAnimatorController::ReleaseSpotBird() {
  dived = true;
  landing = false;
  birdMove = true;
  damping = maxDamping;
  speed = 0;
  s_offset = {};
  Wander(0);
}

float BirdAnimatorController::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  if (!deadSound.empty()) PlaySound(deadSound);
  if (levelFlock) levelFlock->RemoveBird(this);
  // Comes before dead is set, as SetTrigger ignores a dead bird.
  SetTrigger(Flock::Anim_GroundDead);
  landing = false;
  dead = true;

  // With a hit normal of (1, 0, 0), deadUp 0.5 and deadPower 4, the body is thrown at (4, 2, 0).
  // Without a shot result only the upward part is left.
  const Vec3 thrown = ((sr ? sr->hitNormal : Vec3()) + Vec3::Up() * deadUp) * deadPower;
  cor.Stop();
  cor = pellam::Game::DelayedCall(BindWeak(&BirdAnimatorController::Drop, thrown), kDropSeconds);
  if (const Ref<EffectHandleScript> effects = GetComponent<EffectHandleScript>()) {
    effects->OnisCollisionChange.Add(BindWeak(&BirdAnimatorController::FallInWater));
  }
  if (!featherEffect.empty()) Global::CreateEffect(featherEffect, object()->position());
  pellam::Game::DelayedCall(BindWeak(&BirdAnimatorController::Vanish), kVanishSeconds);
  return kCorpseSeconds;
}

void BirdAnimatorController::Drop(Vec3 velocity) {
  // An enabled animator would go on posing the limbs against the physics.
  animator->SetEnabled(false);
  // The generous shapes that shots hit would prop the body up above the ground.
  for (const Ref<Collider>& collider : object()->ComponentsInChildren<Collider>()) {
    if (!collider->GetComponent<RigidBody>()) collider->SetEnabled(false);
  }
  // The bodies are freed before they are thrown, because a kinematic body is not driven by its
  // velocity.
  for (const Ref<RigidBody>& body : rbArray) SetFree(*body, true);
  if (rbArray.empty()) return;
  rbArray.front()->SetVelocity(velocity);
  // Head over heels, the way it is thrown.
  rbArray.front()->SetAngularVelocity(Cross(Vec3::Up(), velocity));
}

void BirdAnimatorController::FallInWater(CollisionFunctionScript::OnRegion colType) {
  if (colType != CollisionFunctionScript::OnRegion::Water) return;
  for (const Ref<RigidBody>& body : rbArray) body->drag = kWaterDrag;
}

void BirdAnimatorController::Vanish() {
  if (targetObj) targetObj->DestroyTarget(false);
}

void BirdNormalBehavior::PauseAction() {
  GetComponent<BirdAnimatorController>()->PauseBirdAnimation();
}
void BirdNormalBehavior::PlayAction() {
  GetComponent<BirdAnimatorController>()->RecoverBirdAnimation();
}
