#pragma once

#include <span>

#include "engine/prelude.h"

namespace engine {
class Animation;
}

namespace Tarsk::GrammarSugar {

void SetParentAndRest(const Ref<SceneObject>& object, const Ref<SceneObject>& parent);

template <class T>
Ref<T> InspectComponent(const Ref<SceneObject>& target) {
  return target->GetOrAddComponent<T>();
}

}  // namespace Tarsk::GrammarSugar

namespace Tarsk::Utils {

// The square of the distance.
float GetDistance(Vec3 a, Vec3 b);
// Whether the points are less than `distance` apart.
bool CheckDistance(Vec3 a, Vec3 b, float distance);
// The largest magnitude among the three parts.
float GetMaxMultiple(Vec3 v);

}  // namespace Tarsk::Utils

namespace tarsk::Utils {

// A copy at a local position, unscaled and unturned. A missing template is logged and gives none.
Ref<SceneObject> CreateGameObject(const Ref<SceneObject>& prefab,
                                  const Ref<SceneObject>& parent = {}, Vec3 pos = {});
Ref<SceneObject> CreateGameObjectWithName(std::string_view prefabName,
                                          const Ref<SceneObject>& parent = {}, Vec3 pos = {});

// Plays a copy of the effect, and destroys it after `durtion` or its longest emitter.
void PlayEffect(const Ref<SceneObject>& prefab, Vec3 pos, float durtion = 0);
void PlayEffectWithName(std::string_view effectName, Vec3 pos, float durtion = 0);

// The length of the default clip, or 0.
float GetAnimationLen(const Ref<Animation>& anim);

// On the ground plane.
bool IsPointInPolygon(Vec3 point, std::span<const Vec3> vertexs);

}  // namespace tarsk::Utils
