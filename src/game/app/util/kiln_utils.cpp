/*
 * Answers questions about the interface under the pointer, finds and rearranges objects in the
 * scene tree, and takes asset names apart. The pointer checks share one raycast helper and differ
 * only in their test. The searches for several objects share one recursive walk, which DeleteChild
 * also uses through FindChilds.
 */
#include "game/app/util/kiln_utils.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "game/app/framework/state_machines.h"

namespace KilnUtils {

namespace {

// True when at least one raycast hit passes the test, whichever hit lies on top.
template <class Test>
bool PointerIsOver(Test test) {
  return std::ranges::any_of(Ui::Raycast(Input::pointerPosition()),
                             [&](const Ref<SceneObject>& hit) { return test(*hit); });
}

// Walks parents before children and ends a branch at its first match, so a match nested in another
// is not listed.
template <class Test>
void CollectOutermost(const Ref<SceneObject>& object, Test matches,
                      std::vector<Ref<SceneObject>>& found) {
  if (!object) return;
  if (matches(*object)) return found.push_back(object);
  for (const Ref<SceneObject>& child : object->childList()) CollectOutermost(child, matches, found);
}

// With ':' as the separator, "gun:idle" gives "gun" for index 0 and "idle" for index 1, while
// "a:b:c" has three parts and gives nothing.
std::optional<std::string> PartOfPair(std::string_view text, char separator, size_t index) {
  const std::vector<std::string> parts = Split(text, separator);
  return parts.size() == 2 ? std::optional(parts[index]) : std::nullopt;
}

}  // namespace

void JumpToScene(const Ref<Orv::FSM::GamePlayFSM>& gameplay, std::string_view cur,
                 std::string_view target) {
  // An empty `cur` is let through; only the target is required.
  if (!gameplay || target.empty()) return;
  gameplay->handleStateChg({.obj = Orv::FSM::LevelChanged{std::string(cur), std::string(target)}},
                           Orv::FSM::GameState::LevelChanged);
}

// One hit with another tag is enough, even if an object with the excepted tag is hit as well.
bool IsPointerOverUIObject(std::string_view exceptTag) {
  return PointerIsOver(
      [&](const SceneObject& hit) { return exceptTag.empty() || hit.tag() != exceptTag; });
}

bool IsTouchTaggedUI(std::string_view tag) {
  // An empty tag is refused here, since it would otherwise match hits whose tag is empty.
  return !tag.empty() && PointerIsOver([&](const SceneObject& hit) { return hit.tag() == tag; });
}

bool IsTouchNameedUI(std::string_view name) {
  return !name.empty() && PointerIsOver([&](const SceneObject& hit) { return hit.name() == name; });
}

Ref<SceneObject> FindChild(const Ref<SceneObject>& trans, std::string_view name) {
  if (!trans || name.empty()) return nullptr;
  return trans->name() == name ? trans : trans->FindDescendant(name);
}

std::vector<Ref<SceneObject>> FindChilds(const Ref<SceneObject>& trans, std::string_view name) {
  std::vector<Ref<SceneObject>> found;
  if (name.empty()) return found;
  CollectOutermost(trans, [&](const SceneObject& each) { return each.name() == name; }, found);
  return found;
}

std::vector<Ref<SceneObject>> FindChildren(const Ref<SceneObject>& trans, int layer) {
  std::vector<Ref<SceneObject>> found;
  CollectOutermost(trans, [&](const SceneObject& each) { return each.layer() == layer; }, found);
  return found;
}

void DeleteChild(const Ref<SceneObject>& trans, std::string_view name) {
  // The matches are collected before the first is destroyed, so the walk does not run over a tree
  // that is changing.
  for (const Ref<SceneObject>& found : FindChilds(trans, name)) Destroy(found);
}

void AddChild(const Ref<SceneObject>& child, const Ref<SceneObject>& parent, bool inheritLayer) {
  if (!child || !parent) return;
  child->SetParent(parent, Keep::Local);
  if (inheritLayer)
    child->Visit(Search::Active, [&](SceneObject& each) { each.SetLayer(parent->layer()); });
}

std::string getAssetName(std::string_view part_path) {
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
  return Replace(part_path.substr(part_path.rfind('/') + 1), ".ab", "");
}

bool isNullOrEmprty(std::string_view text) {
  return text.empty() || EqualsIgnoreCase(text, "none");
}

std::optional<std::string> findDefaultHandle(std::string_view text, char separator) {
  return PartOfPair(text, separator, 0);
}

std::optional<std::string> findAssetName(std::string_view text, char separator) {
  return PartOfPair(text, separator, 1);
}

}  // namespace KilnUtils
