#pragma once

#include <unordered_map>

#include "engine/prelude.h"

namespace pellam {

// The scene's pool of copies, by template. It is made on first use and ends with its scene.
class ObjectPools : public Component {
 public:
  struct PreloadedPrefab {
    static void Describe(Type<PreloadedPrefab>& type);

    Ref<SceneObject> m_Prefab;
    int m_Count = 0;
  };

  static void Describe(Type<ObjectPools>& type);

  // The position and rotation are local.
  static Ref<SceneObject> GetObject(const Ref<SceneObject>& prefab, Vec3 position = {},
                                    Quat rotation = {}, const Ref<SceneObject>& parent = {});
  // Gives a copy back. Any other object is logged and left as it is.
  static void Destroy(const Ref<SceneObject>& instantObject);

  void InitPreloadObj();

 private:
  static Ref<ObjectPools> Instance();
  void OnEnable() override;

  static inline Ref<ObjectPools> s_Instance;

  std::vector<PreloadedPrefab> m_PreloadedPrefabs;
  std::unordered_map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> m_GameObjectPool;
  std::unordered_map<Ref<SceneObject>, Ref<SceneObject>> m_InstantID2PrefabIDDict;
};

}  // namespace pellam
