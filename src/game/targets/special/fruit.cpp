/*
 * Bursts fruit and similar targets into pieces. BurstingTarget holds what its two subclasses
 * share: Open swaps the whole for the pieces and answers true once, and their Explode methods
 * throw the pieces only after that. ExplodingFruit can also drop from its carrier, and Reset makes
 * it whole so that it can burst again. BreakFruit stands apart: Run detaches a prepared group,
 * adds the physics it lacks and lets the pieces expire, and ShootFruit calls it while the pointer
 * is held.
 */
#include "game/targets/special/fruit.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/battle/port/referee.h"
#include "game/targets/object/target_object.h"

REGISTER_COMPONENT(ExplodingFruit);
REGISTER_COMPONENT(ExplodingKeyPig);
REGISTER_COMPONENT(BreakFruit);
REGISTER_COMPONENT(ShootFruit);

namespace {

constexpr float kFruitTwist = 20;
constexpr float kBreakForce = 200;
constexpr float kBreakRadius = 3;
constexpr float kBreakLift = 0.05f;
constexpr Vec2 kBreakPitch{0.84f, 1.28f};
constexpr Vec2 kPieceSeconds{5, 30};

}  // namespace

void BurstingTarget::Describe(Type<BurstingTarget>& type) {
  type.Field("defaultExplosionForce", &BurstingTarget::defaultExplosionForce)
      .Field("splashEffect", &BurstingTarget::splashEffect)
      .Field("extra_simple_c", &BurstingTarget::extra_simple_c)
      .Field("AwakeSound", &BurstingTarget::AwakeSound);
}

void BurstingTarget::OnCreate() {
  parts.Find(*object());
  // Taken out after Find has filled the list, so that the burst cannot choose the sound that plays
  // from the start.
  std::erase(parts.splashSounds, AwakeSound);
}

void BurstingTarget::Start() { Debris::Sound(AwakeSound); }

// Keeps hasExploded opposite to what is visible and can be hit. Change them together, as Open
// relies on the flag.
void BurstingTarget::SetWhole(bool whole) {
  hasExploded = !whole;
  if (const auto renderer = GetComponent<Renderer>()) renderer->SetEnabled(whole);
  if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(whole);
  if (extra_simple_c) extra_simple_c->SetEnabled(whole);
}

bool BurstingTarget::Open() {
  // parts.Open needs the inner root. A target without one stays whole, and hasExploded stays
  // false.
  if (hasExploded || !parts.partsInnerRoot) return false;
  if (AwakeSound) AwakeSound->Stop();
  SetWhole(false);
  parts.Open();
  return true;
}

void ExplodingFruit::Describe(Type<ExplodingFruit>& type) {
  type.Extends<BurstingTarget>()
      .Field("ExtraCollider", &ExplodingFruit::ExtraCollider)
      .Field("ExtraBody", &ExplodingFruit::ExtraBody)
      .Field("goldCollison", &ExplodingFruit::goldCollison);
}

void ExplodingFruit::OnCreate() {
  // This override replaces the base's, which finds the parts, so the base must be called.
  BurstingTarget::OnCreate();
  if (goldCollison) goldCollison->SetPosition({});
}

float ExplodingFruit::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                          Vec2 direction) {
  return death(sr, data);
}

float ExplodingFruit::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Explode();
  return kDebrisSeconds;
}

// Only the length of forceVector matters here, not its direction: (0, 0, 300) gives a force of
// 300. Pieces fly ahead of the carrier when there is one, otherwise ahead of the fruit, with up
// and right always taken from the fruit.
void ExplodingFruit::Explode(std::optional<Vec3> forceVector) {
  if (!Open()) return;
  const float force = forceVector ? forceVector->length() : defaultExplosionForce;
  const SceneObject& model = *object();
  const Ref<TargetObject> carrier = targetObj ? targetObj->FatherObj : nullptr;
  const Vec3 facing = carrier && carrier->m_trans ? carrier->m_trans->forward() : model.forward();

  for (const Ref<SceneObject>& piece : parts.pieces) {
    const Ref<RigidBody> body = Debris::Release(piece);
    if (!body) continue;
    body->AddForce(Debris::kLow.Draw(facing, model.up(), model.right()) * force);
    Debris::Twist(*body, model.forward(), kFruitTwist);
  }
  if (splashEffect) {
    // The effect is moved rather than copied. Its rotation is cleared so that it does not inherit
    // the tilt of the fruit.
    splashEffect->SetRotation(Quat::Identity());
    splashEffect->SetPosition(model.position());
    Debris::PlayParticles(splashEffect);
  }
}

// Needs both the body and at least one extra collider. Otherwise the fruit stays where it is.
void ExplodingFruit::FallDown() {
  if (!ExtraBody || ExtraCollider.empty()) return;
  for (const Ref<Collider>& collider : ExtraCollider) collider->SetEnabled(true);
  ExtraBody->kinematic = false;
  ExtraBody->useGravity = true;
}

void ExplodingFruit::Reset() {
  // Pieces go back before SetWhole clears hasExploded, which is what allows the next burst.
  parts.Reassemble();
  SetWhole(true);
}

float ExplodingKeyPig::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  // Read before the burst. The key appears at the object that was hit, or at the pig itself when
  // there is no hit collider.
  const Vec3 keyPlace = (sr && sr->hitCollider ? sr->hitCollider->object() : object())->position();
  Explode(Vec3(0, 0, defaultExplosionForce));
  if (const Ref<Referee> battle = targetObj->mediator())
    battle->OnDropKey(targetObj->m_targetData->ID, keyPlace);
  return kDebrisSeconds;
}

// Here the vector is both the shared push and, by its length, the force of each piece, so its
// direction counts.
void ExplodingKeyPig::Explode(std::optional<Vec3> forceVector) {
  if (!Open()) return;
  Debris::Burst(parts.pieces, *object(), parts.partsInnerRoot->up(), forceVector.value_or(Vec3()),
                forceVector ? forceVector->length() : defaultExplosionForce);
  Debris::PlayParticles(splashEffect);
}

void BreakFruit::Describe(Type<BreakFruit>& type) {
  type.Field("parts", &BreakFruit::parts).Method("Run", &BreakFruit::Run);
}

void BreakFruit::Start() {
  // Run may have come before Start. Hiding the group then would hide the loose pieces.
  if (!breakable) parts->SetActive(false);
}

float BreakFruit::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                      Vec2 direction) {
  return death(sr, data);
}

float BreakFruit::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Run();
  return 0;
}

void BreakFruit::Run() {
  if (breakable) return;
  // Doubles as the mark that Run has been done, so later calls return at once.
  breakable = parts;
  if (const auto crack = breakable->GetComponent<AudioSource>()) {
    // Set before the group is activated, so that a source that plays on activation starts at this
    // pitch, between 0.84 and 1.28.
    crack->pitch = Random::Range(kBreakPitch.x, kBreakPitch.y);
  }
  breakable->SetActive(true);
  breakable->SetParent({});
  // Once detached, the group no longer inherits a scale, so it takes this object's own.
  breakable->SetLocalScale(object()->localScale());

  for (const Ref<SceneObject>& piece : breakable->children()) {
    if (!piece->GetComponent<Collider>()) piece->AddComponent<MeshCollider>();
    piece->GetOrAddComponent<RigidBody>()->AddExplosionForce(kBreakForce, object()->position(),
                                                             kBreakRadius, kBreakLift);
    // Each piece draws its own lifetime of 5 to 30 seconds, so they do not vanish together.
    Destroy(piece, Random::Range(kPieceSeconds.x, kPieceSeconds.y));
  }
}

void ShootFruit::Update() {
  // Runs on every frame of the touch, and the guard in Run keeps it to one break. The object must
  // have a BreakFruit.
  if (Input::pointerHeld()) GetComponent<BreakFruit>()->Run();
}
