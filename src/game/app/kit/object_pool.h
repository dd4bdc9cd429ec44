#pragma once

#include <any>
#include <map>

#include "game/app/singleton.h"

namespace Tarsk {

// The pool of panels, widgets and effects, by pool type and key. A popped object is as its last
// user left it.
class ObjectPool : public SingleClass<ObjectPool> {
 public:
  enum class PoolType : uint8_t { Normal, UI_permanent, UI_Main, UI_Game };

  struct PoolLabel {
    PoolType poolType = PoolType::Normal;
    std::string key;
  };

  // An active object, or none when there is no template at `loadPath`.
  Ref<SceneObject> Pop(PoolType poolType, std::string_view key, std::string_view loadPath);
  // For an object whose key is its path.
  Ref<SceneObject> Pop(PoolType poolType, std::string_view path) {
    return Pop(poolType, path, path);
  }
  // An object that was not popped is kept under its own name; an idle one is left alone.
  void Push(const Ref<SceneObject>& pushed);
  // Takes that very object out of the pool again, for an owner who has kept hold of it.
  void Reclaim(const Ref<SceneObject>& kept);
  // Destroys the idle objects of that type and forgets its templates and assets.
  void Clear(PoolType poolType);

  // A template (T is SceneObject) or an asset, loaded once. None when the key holds another kind.
  template <class T>
  auto GetAsset(PoolType poolType, std::string_view key, std::string_view loadPath) {
    using Handle = std::conditional_t<std::is_same_v<T, SceneObject>, Ref<T>, Asset<T>>;
    std::any& kept = s_pool[poolType].s_assetDic[std::string(key)];
    if (!kept.has_value()) {
      if constexpr (std::is_same_v<T, SceneObject>) {
        kept = Resources::Template(loadPath);
      } else {
        kept = Resources::Load<T>(loadPath);
      }
    }
    const Handle* found = std::any_cast<Handle>(&kept);
    return found ? *found : Handle();
  }

 private:
  struct ChildPool {
    Ref<SceneObject> Take(const std::string& key, std::string_view loadPath);

    std::map<std::string, Ref<SceneObject>> s_prefabDic;
    std::map<std::string, std::vector<Ref<SceneObject>>> s_instanceDic;
    std::map<std::string, std::any> s_assetDic;
  };

  void OnAwake() override;
  bool IsIdle(const Ref<SceneObject>& candidate) const;

  std::map<PoolType, ChildPool> s_pool;
};

}  // namespace Tarsk
