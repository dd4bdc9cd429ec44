/*
 * Helpers for placing objects, playing short effects and simple geometry. The variants that take a
 * name load the template and pass it to the ones that take an object; an empty name or a missing
 * template is logged and creates nothing.
 */
#include "game/app/kit/kit_utils.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/render/effects/particle_system.h"
#include "game/app/tasks/game.h"

void Tarsk::GrammarSugar::SetParentAndRest(const Ref<SceneObject>& object,
                                           const Ref<SceneObject>& parent) {
  object->SetParent(parent, Keep::Local);
  object->ResetLocalPose();
}

namespace Tarsk::Utils {

// This is the squared distance, which saves a root: (0,0,0) and (3,4,0) give 25, not 5.
float GetDistance(Vec3 a, Vec3 b) { return Dot(a - b, a - b); }

bool CheckDistance(Vec3 a, Vec3 b, float distance) {
  // Both sides are squared. The limit itself is outside: for the points above and a distance of 5,
  // 25 < 25 is false.
  return GetDistance(a, b) < distance * distance;
}

float GetMaxMultiple(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace Tarsk::Utils

namespace tarsk::Utils {

Ref<SceneObject> CreateGameObject(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent,
                                  Vec3 pos) {
  if (!prefab) {
    Log::Error("utils CreateGameObject prefab is null prefab");
    return nullptr;
  }
  const Ref<SceneObject> copy = Instantiate(prefab, parent);
  if (copy) copy->SetLocalPose(pos, Quat(), {1, 1, 1});
  return copy;
}

Ref<SceneObject> CreateGameObjectWithName(std::string_view prefabName,
                                          const Ref<SceneObject>& parent, Vec3 pos) {
  if (prefabName.empty()) {
    Log::Error("utils CreateGameObject prefabName is empty string:");
  } else if (const Ref<SceneObject> prefab = Resources::Template(prefabName)) {
    return CreateGameObject(prefab, parent, pos);
  } else {
    Log::Error("utils CreateGameObject prefab is null prefab string:{0}", prefabName);
  }
  return nullptr;
}

void PlayEffect(const Ref<SceneObject>& prefab, Vec3 pos, float durtion) {
  if (!prefab) return;
  const Ref<SceneObject> effect = Instantiate(prefab, pos, Quat());
  effect->SetLocalScale(1);
  for (const Ref<ParticleSystem>& system : effect->ComponentsInChildren<ParticleSystem>()) {
    system->Play();
    // The effect lives as long as its longest particle system, and at least as long as the caller
    // asked.
    durtion = std::max(durtion, system->duration);
  }
  pellam::Game::DelayedCall(Detached([](auto effect) { Destroy(effect); }, effect), durtion);
}

void PlayEffectWithName(std::string_view effectName, Vec3 pos, float durtion) {
  if (effectName.empty()) {
    Log::Error("utils PlayEffectWithName effectName is empty string:");
  } else if (const Ref<SceneObject> prefab = Resources::Template(effectName)) {
    PlayEffect(prefab, pos, durtion);
  } else {
    Log::Error("utils PlayEffectWithName prefab is null prefab string:{0}", effectName);
  }
}

float GetAnimationLen(const Ref<Animation>& anim) { return anim ? anim->Length() : 0; }

// Works in the x-z plane and ignores y. It counts the edges crossed to the left and right of the
// point; without vertices the answer is false.
bool IsPointInPolygon(Vec3 point, std::span<const Vec3> vertexs) {
  int left = 0;
  int right = 0;
  for (size_t i = 0; i < vertexs.size(); ++i) {
    const Vec3 a = vertexs[i];
    const Vec3 b = vertexs[(i + 1) % vertexs.size()];
    // Only edges with ends on different sides of the point's z go on, so b.z - a.z is never zero
    // below.
    if ((a.z <= point.z) == (b.z <= point.z)) continue;
    const float crossing = a.x + (point.z - a.z) / (b.z - a.z) * (b.x - a.x);
    if (crossing < point.x) ++left;
    if (crossing > point.x) ++right;
  }
  // In a square from 0 to 2, (1,1) counts 1 and 1 and is inside; (3,1) counts 2 and 0 and is
  // outside. A crossing exactly at the point counts for neither side, so (0,1) gives 0 and 1 and
  // is inside.
  return left % 2 == 1 || right % 2 == 1;
}

}  // namespace tarsk::Utils
