/*
 * Turns a whole model into loose pieces and back, with helpers for the sounds and particle effects
 * around it. BreakableParts::Find must run first, while the pieces are in place, because it
 * records the poses that Reassemble restores. Open then swaps the outer shell for the inner
 * pieces, and Burst frees each body and pushes it in a random direction.
 */
#include "game/targets/special/debris.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "game/app/sound/sound_controller.h"

namespace Debris {
namespace {

constexpr float kMostTwist = 5;
constexpr float kLowestPitch = 0.7f;
constexpr float kHighestPitch = 1.1f;

}  // namespace

// The result is not brought to unit length, so a wide draw also pushes harder. Ahead (0, 0, 1)
// with a rise of 0.5 and a sideways draw of -0.2 gives (-0.2, 0.5, 1).
Vec3 Fan::Draw(Vec3 ahead, Vec3 up, Vec3 right) const {
  const float rise = Random::Range(lowest, highest);
  return ahead + up * rise + right * Random::Range(-wide, wide);
}

Ref<RigidBody> Release(const Ref<SceneObject>& piece) {
  if (!piece) return {};
  piece->SetActive(true);
  if (const auto collider = piece->GetComponent<Collider>()) collider->SetEnabled(true);
  const Ref<RigidBody> body = piece->GetComponent<RigidBody>();
  if (!body) return {};
  body->kinematic = false;
  body->useGravity = true;
  // A piece may have been burst before, and its old speed would add to the new push.
  body->SetVelocity({});
  body->SetAngularVelocity({});
  return body;
}

void Twist(RigidBody& body, Vec3 axis, float strength) {
  // A strength of 2 gives between -10 and 10.
  const float amount = -strength * Random::Range(-kMostTwist, kMostTwist);
  body.AddTorque(body.object()->DirectionToWorld(axis) * amount);
}

void Burst(const std::vector<Ref<SceneObject>>& pieces, const SceneObject& model, Vec3 up,
           Vec3 base, float force, Fan fan) {
  for (const Ref<SceneObject>& piece : pieces) {
    const Ref<RigidBody> body = Release(piece);
    if (!body) continue;
    const Vec3 direction = fan.Draw(model);
    body->AddForce(base + direction * force);
    // The torque is at right angles to up and to the push, so the piece tumbles along its path. A
    // direction straight up gives none.
    body->AddTorque(Cross(up, direction));
  }
}

void Vanish(const SceneObject& whole) {
  // The object itself stays active, so its children and its other components carry on.
  if (const auto renderer = whole.GetComponent<Renderer>()) renderer->SetEnabled(false);
  if (const auto collider = whole.GetComponent<Collider>()) collider->SetEnabled(false);
  if (const auto body = whole.GetComponent<RigidBody>()) body->kinematic = true;
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& each : objects) {
    if (each) each->SetActive(active);
  }
}

void Sound(const Ref<AudioSource>& source) {
  if (source && SoundController::IsSoundOn()) source->Play();
}

void SoundOneOf(const std::vector<Ref<AudioSource>>& sources) {
  if (!sources.empty()) Sound(Random::Pick(sources));
}

Ref<AudioSource> Detune(const SceneObject& whole) {
  const Ref<AudioSource> source = whole.GetComponent<AudioSource>();
  if (source) source->pitch = Random::Range(kLowestPitch, kHighestPitch);
  return source;
}

float PlayParticles(const Ref<SceneObject>& effect) {
  float longest = 0;
  if (!effect) return longest;
  effect->SetActive(true);
  for (const Ref<ParticleSystem>& system : effect->ComponentsInChildren<ParticleSystem>()) {
    system->Play();
    longest = math::Max(longest, system->duration);
  }
  return longest;
}

Ref<SceneObject> ShowEffect(const Ref<SceneObject>& effect, Vec3 position,
                            const Ref<SceneObject>& parent) {
  if (!effect) return {};
  const Ref<SceneObject> copy = Instantiate(effect, position, Quat::Identity(), parent);
  PlayParticles(copy);
  return copy;
}

void ShowEffectOnce(const Ref<SceneObject>& effect, Vec3 position, const Ref<SceneObject>& parent) {
  if (!effect) return;
  const Ref<SceneObject> copy = Instantiate(effect, position, Quat::Identity(), parent);
  // The copy lives as long as its longest system: durations of 1.5 and 3 keep it for 3 seconds. An
  // effect without particle systems gets 0 seconds.
  Destroy(copy, PlayParticles(copy));
}

}  // namespace Debris

void BreakableParts::Find(const SceneObject& model) {
  partsOuterRoot = model.Find("Parts outer");
  partsInnerRoot = model.Find("Parts inner");
  partsCommonRootTransform = model.Find("Parts common");
  splashSounds = model.ComponentsInChildren<AudioSource>(Search::All);
  for (const Ref<SceneObject>& root : {partsInnerRoot, partsCommonRootTransform}) {
    if (!root) continue;
    for (const Ref<SceneObject>& piece : root->childList()) {
      // The three lists share an index, and a second call would add every piece again.
      pieces.push_back(piece);
      origPositions.push_back(piece->localPosition());
      origRotations.push_back(piece->localRotation());
    }
  }
}

void BreakableParts::Open() const {
  Debris::SoundOneOf(splashSounds);
  if (partsOuterRoot) partsOuterRoot->SetActive(false);
  // The inner root is used unchecked, so callers must make sure that the model has one.
  partsInnerRoot->SetActive(true);
}

void BreakableParts::Reassemble() const {
  for (size_t i = 0; i < pieces.size(); ++i) {
    pieces[i]->SetLocalPose(origPositions[i], origRotations[i], pieces[i]->localScale());
    // Left to physics, the piece would fall out of the pose just restored.
    if (const auto body = pieces[i]->GetComponent<RigidBody>()) body->kinematic = true;
  }
  if (partsInnerRoot) partsInnerRoot->SetActive(false);
  if (partsOuterRoot) partsOuterRoot->SetActive(true);
}
