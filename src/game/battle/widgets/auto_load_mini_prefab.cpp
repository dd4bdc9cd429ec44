/*
 * Borrows a template from the object pool when a slot is shown and gives it back shortly after the
 * slot is hidden. Data may come before or after the content: SetData stores them and shows them at
 * once if there is content, and otherwise they are shown when it is borrowed.
 */
#include "game/battle/widgets/auto_load_mini_prefab.h"

#include "engine/core/enum_names.h"
#include "engine/ui/text.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/kit/object_pool.h"

namespace {

// A slot that is hidden and shown again at once keeps its content.
constexpr float kGraceSeconds = 0.01f;

}  // namespace

REGISTER_COMPONENT(AutoLoadMiniPrefab);
REGISTER_COMPONENT(AutoLoadMiniPrefabText);

void AutoLoadMiniPrefab::Describe(Type<AutoLoadMiniPrefab>& type) {
  type.Field("miniPrefabType", &AutoLoadMiniPrefab::miniPrefabType);
}

// The enumerator's name is both the pool's key and the end of the path, as in
// NEW_Prefabs/Mini/Power, so renaming one means renaming its template.
std::string AutoLoadMiniPrefab::GetPrefabLoadPath(MiniPrefabType kind) {
  return Format("NEW_Prefabs/Mini/{0}", EnumName(kind));
}

Ref<SceneObject> AutoLoadMiniPrefab::GetPrefab(MiniPrefabType kind) {
  const Ref<Tarsk::ObjectPool> pool = Tarsk::ObjectPool::Instance();
  if (!pool) return nullptr;
  return pool->Pop(Tarsk::ObjectPool::PoolType::UI_permanent, EnumName(kind),
                   GetPrefabLoadPath(kind));
}

void AutoLoadMiniPrefab::DestroyPrefab() {
  if (const Ref<Tarsk::ObjectPool> pool = Tarsk::ObjectPool::Instance())
    pool->Push(std::exchange(instance, nullptr));
}

void AutoLoadMiniPrefab::OnEnable() {
  // Must come first, or a return still waiting would take the content away from a slot that is
  // shown again.
  returning.Cancel();
  if (instance) return;
  instance = GetPrefab(miniPrefabType);
  if (instance) SetObjectData();
}

void AutoLoadMiniPrefab::OnDisable() {
  returning = CallAfter(kGraceSeconds, Bind(&AutoLoadMiniPrefab::DestroyPrefab));
}

void AutoLoadMiniPrefab::SetObjectData() {
  Tarsk::GrammarSugar::SetParentAndRest(instance, object());
  if (!s_paramList.empty()) VoluationData(*instance, s_paramList);
}

void AutoLoadMiniPrefab::SetData(std::vector<std::string> paramList) {
  s_paramList = std::move(paramList);
  if (instance && !s_paramList.empty()) VoluationData(*instance, s_paramList);
}

void AutoLoadMiniPrefabText::VoluationData(const SceneObject& content,
                                           const std::vector<std::string>& paramList) {
  // front() needs a list that is not empty, which both callers check.
  content.ComponentInChildren<Text>()->SetText(paramList.front());
}
