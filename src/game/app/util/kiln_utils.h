#pragma once

#include "engine/prelude.h"

namespace Orv::FSM {
class GamePlayFSM;
}

// Searches of the scene and of the interface, and the parts of asset names. Missing objects are
// ignored.
namespace KilnUtils {

// Tells the game-state machine that the scene has changed.
void JumpToScene(const Ref<Orv::FSM::GamePlayFSM>& gameplay, std::string_view cur,
                 std::string_view target);

// What of the interface lies under the pointer.
bool IsPointerOverUIObject(std::string_view exceptTag = {});
bool IsTouchTaggedUI(std::string_view tag);
bool IsTouchNameedUI(std::string_view name);

// These start with the object itself and do not search below a match.
Ref<SceneObject> FindChild(const Ref<SceneObject>& trans, std::string_view name);
std::vector<Ref<SceneObject>> FindChilds(const Ref<SceneObject>& trans, std::string_view name);
std::vector<Ref<SceneObject>> FindChildren(const Ref<SceneObject>& trans, int layer);
void DeleteChild(const Ref<SceneObject>& trans, std::string_view name);

inline void SafeDestroy(const Ref<SceneObject>& object) { Destroy(object); }

// Keeps the child's local pose, and gives it and its active descendants the parent's layer.
void AddChild(const Ref<SceneObject>& child, const Ref<SceneObject>& parent,
              bool inheritLayer = true);

// The topmost T of each branch below the object.
template <class T>
void GetCompDeepTop(const Ref<SceneObject>& trans, std::vector<Ref<T>>& container) {
  if (!trans) return;
  for (const Ref<SceneObject>& child : trans->childList()) {
    if (Ref<T> found = child->template GetComponent<T>()) {
      container.push_back(found);
    } else {
      GetCompDeepTop(child, container);
    }
  }
}

// Every T of the object's whole hierarchy, but for those on its root.
template <class T>
std::vector<Ref<T>> GetCompNoRoot(const Ref<SceneObject>& object) {
  std::vector<Ref<T>> found;
  if (!object) return found;
  for (const Ref<SceneObject>& child : object->root()->childList()) {
    std::ranges::copy(child->template ComponentsInChildren<T>(), std::back_inserter(found));
  }
  return found;
}

// "a/b/gun.ab" gives "gun".
std::string getAssetName(std::string_view part_path);
// Empty, or "none" in any case.
bool isNullOrEmprty(std::string_view text);
// The first and the second part of a text that has exactly two.
std::optional<std::string> findDefaultHandle(std::string_view text, char separator);
std::optional<std::string> findAssetName(std::string_view text, char separator);

}  // namespace KilnUtils
