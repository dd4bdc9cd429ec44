#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

// What the things that burst into pieces have in common.
namespace Debris {

// Frees every child of `root` and throws it along the forward axis of `axes`, upwards and to a
// random side, with `strength` on top of `baseForce`.
void Scatter(const Ref<SceneObject>& root, const Ref<SceneObject>& axes, float strength,
             Vec3 baseForce);

// Plays one of the sounds, unless effects are muted.
void PlayAny(const std::vector<Ref<AudioSource>>& sounds);

}  // namespace Debris
