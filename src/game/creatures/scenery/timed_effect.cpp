/*
 * Creates effect objects from templates by name. Attach leaves the lifetime to the caller, while
 * Show builds on it and schedules the destruction.
 */
#include "game/creatures/scenery/timed_effect.h"

#include "game/targets/special/debris.h"

namespace TimedEffect {

Ref<SceneObject> Attach(const std::string& name, const Ref<SceneObject>& node) {
  const Ref<SceneObject> source =
      name.empty() ? nullptr : Resources::Template(Format("Prefabs/Effect/{0}", name));
  if (!source) return {};
  const Ref<SceneObject> effect = Instantiate(source, node);
  // Drops any offset, so the copy sits exactly at its parent's origin.
  effect->ResetLocalPose();
  return effect;
}

Ref<SceneObject> Show(const std::string& name, const Ref<SceneObject>& node, float seconds) {
  const Ref<SceneObject> effect = Attach(name, node);
  // With 1 second asked for and particles that last 2.5, the effect goes after 2.5.
  if (effect) Destroy(effect, math::Max(seconds, Debris::PlayParticles(effect)));
  return effect;
}

}  // namespace TimedEffect
