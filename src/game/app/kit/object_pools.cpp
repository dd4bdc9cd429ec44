/*
 * Lends out copies of templates and takes them back, with both static calls working on one shared
 * instance. GetObject records which template a copy came from, and Destroy uses up that record to
 * choose the idle list. A copy has a record only while it is lent out, so giving it back twice is
 * logged and changes nothing.
 */
#include "game/app/kit/object_pools.h"

namespace pellam {

REGISTER_COMPONENT(ObjectPools);

void ObjectPools::PreloadedPrefab::Describe(Type<PreloadedPrefab>& type) {
  type.Field("m_Prefab", &PreloadedPrefab::m_Prefab).Field("m_Count", &PreloadedPrefab::m_Count);
}

void ObjectPools::Describe(Type<ObjectPools>& type) {
  type.Field("m_PreloadedPrefabs", &ObjectPools::m_PreloadedPrefabs)
      .Method("InitPreloadObj", &ObjectPools::InitPreloadObj);
}

Ref<ObjectPools> ObjectPools::Instance() {
  if (!s_Instance) s_Instance = SceneObject::Create("Object Pool")->AddComponent<ObjectPools>();
  return s_Instance;
}

void ObjectPools::OnEnable() {
  // A pool placed in the scene becomes the shared one if it is enabled before the first use.
  if (!s_Instance) s_Instance = this;
}

Ref<SceneObject> ObjectPools::GetObject(const Ref<SceneObject>& prefab, Vec3 position,
                                        Quat rotation, const Ref<SceneObject>& parent) {
  const Ref<ObjectPools> pool = Instance();
  Ref<SceneObject> copy;
  // The pop also runs after the pass that finds a living copy. With a living A below a destroyed
  // entry, the first pass drops the null, the second takes A, and both are off the list.
  for (auto& idle = pool->m_GameObjectPool[prefab]; !copy && !idle.empty(); idle.pop_back()) {
    copy = idle.back();
  }
  if (copy) {
    copy->SetParent(parent, Keep::Local);
    copy->SetActive(true);
  } else {
    copy = Instantiate(prefab, parent);
  }
  copy->SetLocalPosition(position);
  copy->SetLocalRotation(rotation);
  pool->m_InstantID2PrefabIDDict[copy] = prefab;
  return copy;
}

void ObjectPools::Destroy(const Ref<SceneObject>& instantObject) {
  if (!instantObject) return;
  const Ref<ObjectPools> pool = Instance();
  const auto record = pool->m_InstantID2PrefabIDDict.extract(instantObject);
  if (!record) {
    Log::Error("Unable to pool {0} (instance {1}): the pool did not make this object. {2}",
               instantObject->name(), instantObject->path(), Time::now());
    return;
  }
  pool->m_GameObjectPool[record.mapped()].push_back(instantObject);
  instantObject->SetActive(false);
  instantObject->SetParent(pool->object(), Keep::Local);
}

void ObjectPools::InitPreloadObj() {
  for (const auto& [prefab, count] : m_PreloadedPrefabs) {
    std::vector<Ref<SceneObject>> copies;
    // All copies are taken before any goes back, or a count of 3 would lend the same copy three
    // times.
    for (int i = 0; prefab && i < count; ++i) copies.push_back(GetObject(prefab));
    for (const Ref<SceneObject>& copy : copies) Destroy(copy);
  }
}

}  // namespace pellam
