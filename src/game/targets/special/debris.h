#pragma once

#include <vector>

#include "engine/prelude.h"

namespace engine {
class AudioSource;
class RigidBody;
}  // namespace engine

// What the targets that fly apart have in common.
namespace Debris {

// How far pieces stray from straight ahead: up by `lowest` to `highest`, and aside by up to `wide`.
struct Fan {
  float lowest;
  float highest;
  float wide;

  Vec3 Draw(Vec3 ahead, Vec3 up, Vec3 right) const;
  Vec3 Draw(const SceneObject& model) const {
    return Draw(model.forward(), model.up(), model.right());
  }
};

inline constexpr Fan kLow{0.2f, 0.5f, 0.5f};
inline constexpr Fan kHigh{0.4f, 0.8f, 0.9f};

// Hands a piece to physics, at rest. None when it has no body.
Ref<RigidBody> Release(const Ref<SceneObject>& piece);
// Twists a body about an axis of its own, by a random amount either way.
void Twist(RigidBody& body, Vec3 axis, float strength);
// Throws the pieces, each pushed by `base` and by `force` along a direction of its own.
void Burst(const std::vector<Ref<SceneObject>>& pieces, const SceneObject& model, Vec3 up,
           Vec3 base, float force, Fan fan = kHigh);

// Switches the object's own renderer and collider off and stills its body, but not its children.
void Vanish(const SceneObject& whole);
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

// Unless effects are muted. Absent sources are ignored.
void Sound(const Ref<AudioSource>& source);
void SoundOneOf(const std::vector<Ref<AudioSource>>& sources);
// Gives the object's own source a pitch of its own, so that no two targets sound alike.
Ref<AudioSource> Detune(const SceneObject& whole);

// Plays every particle system in the effect, and answers the longest duration.
float PlayParticles(const Ref<SceneObject>& effect);
// A playing copy of the effect; none without one.
Ref<SceneObject> ShowEffect(const Ref<SceneObject>& effect, Vec3 position,
                            const Ref<SceneObject>& parent = {});
// The same, destroyed when it has played.
void ShowEffectOnce(const Ref<SceneObject>& effect, Vec3 position, const Ref<SceneObject>& parent);

}  // namespace Debris

// A model with the children "Parts outer", which is seen while it is whole, "Parts inner", whose
// children are its pieces, and perhaps "Parts common", whose children are both.
struct BreakableParts {
  void Find(const SceneObject& model);
  // Swaps the shell for the pieces, with a sound. It needs "Parts inner".
  void Open() const;
  // Puts the pieces back where they were found, at rest.
  void Reassemble() const;

  Ref<SceneObject> partsOuterRoot;
  Ref<SceneObject> partsInnerRoot;
  Ref<SceneObject> partsCommonRootTransform;
  std::vector<Ref<SceneObject>> pieces;
  std::vector<Vec3> origPositions;
  std::vector<Quat> origRotations;
  std::vector<Ref<AudioSource>> splashSounds;
};
