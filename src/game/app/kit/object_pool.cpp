/*
 * Keeps idle objects in lists by pool type and key, and remembers in a shared table where each
 * popped object belongs. Pop takes an idle object or a new copy of the template and writes its
 * label. Push uses up that label to find the right list again, and Reclaim turns an idle object
 * back into a labelled one.
 */
#include "game/app/kit/object_pool.h"

#include <unordered_map>

namespace Tarsk {

namespace {

// Shared by all pools, so that an object which outlives one still finds its place in the next.
std::unordered_map<Ref<SceneObject>, ObjectPool::PoolLabel> s_poolObjectLableDic;

}  // namespace

REGISTER_COMPONENT(ObjectPool);

void ObjectPool::OnAwake() {
  std::erase_if(s_poolObjectLableDic, [](const auto& entry) { return !entry.first; });
}

Ref<SceneObject> ObjectPool::ChildPool::Take(const std::string& key, std::string_view loadPath) {
  std::vector<Ref<SceneObject>>& idle = s_instanceDic[key];
  while (!idle.empty()) {
    const Ref<SceneObject> latest = idle.back();
    // An object destroyed while idle reads as null, so it is dropped here and the search goes on.
    idle.pop_back();
    if (latest) return latest;
  }
  // A failed load is stored too, so a missing template is not looked up again until Clear.
  if (!s_prefabDic.contains(key)) s_prefabDic[key] = Resources::Template(loadPath);
  return s_prefabDic[key] ? Instantiate(s_prefabDic[key]) : nullptr;
}

Ref<SceneObject> ObjectPool::Pop(PoolType poolType, std::string_view key,
                                 std::string_view loadPath) {
  PoolLabel label{poolType, std::string(key)};
  const Ref<SceneObject> taken = s_pool[poolType].Take(label.key, loadPath);
  if (!taken) return nullptr;
  s_poolObjectLableDic[taken] = std::move(label);
  taken->SetActive(true);
  return taken;
}

void ObjectPool::Push(const Ref<SceneObject>& pushed) {
  if (!pushed) return;
  PoolLabel label{PoolType::Normal, pushed->name()};
  if (const auto known = s_poolObjectLableDic.extract(pushed)) {
    label = known.mapped();
  } else if (IsIdle(pushed)) {
    // A second entry would let two calls of Pop hand out the same object.
    return;
  }
  s_pool[label.poolType].s_instanceDic[label.key].push_back(pushed);
  pushed->SetActive(false);
  // Tested again, because hooks that run on deactivation can destroy the object.
  if (pushed) pushed->SetParent(object(), Keep::Local);
}

void ObjectPool::Reclaim(const Ref<SceneObject>& kept) {
  for (auto& [type, pool] : s_pool) {
    for (auto& [key, idle] : pool.s_instanceDic) {
      if (std::erase(idle, kept) > 0) s_poolObjectLableDic[kept] = {type, key};
    }
  }
}

bool ObjectPool::IsIdle(const Ref<SceneObject>& candidate) const {
  for (const auto& [type, pool] : s_pool) {
    for (const auto& [key, idle] : pool.s_instanceDic) {
      if (std::ranges::find(idle, candidate) != idle.end()) return true;
    }
  }
  return false;
}

void ObjectPool::Clear(PoolType poolType) {
  // The pool is emptied first, so hooks that run during the destruction cannot change the lists
  // being walked.
  const ChildPool emptied = std::exchange(s_pool[poolType], {});
  for (const auto& [key, idle] : emptied.s_instanceDic) {
    for (const Ref<SceneObject>& each : idle) DestroyNow(each);
  }
}

}  // namespace Tarsk
