/*
 * Finds scene objects by the tail of their path, with "(Clone)" taken out of both sides. FindAll
 * walks down from each scene root, and FindActive takes the last of its matches.
 */
#include "driver/find.h"

namespace driver {
namespace {

constexpr std::string_view kCopyMark = "(Clone)";

}  // namespace

std::string PlainPath(const SceneObject& object) { return Replace(object.path(), kCopyMark, ""); }

std::vector<Ref<SceneObject>> FindAll(std::string_view name, Search search) {
  // The leading slash makes whole names match: "Card/GiveUp" finds "Revive/Card/GiveUp" but not
  // "BigCard/GiveUp".
  const std::string ending = "/" + Replace(name, kCopyMark, "");
  const std::string last = ending.substr(ending.rfind('/') + 1);
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject>& root : Scenes::roots()) {
    if (search == Search::Active && !root->activeSelf()) continue;
    root->Visit(search, [&](SceneObject& each) {
      // The check of the name comes first because it spares building a path for most objects.
      if (each.name().starts_with(last) && ("/" + PlainPath(each)).ends_with(ending)) {
        found.emplace_back(&each);
      }
    });
  }
  return found;
}

Ref<SceneObject> FindActive(std::string_view name) {
  const std::vector<Ref<SceneObject>> found = FindAll(name);
  return found.empty() ? nullptr : found.back();
}

}  // namespace driver
