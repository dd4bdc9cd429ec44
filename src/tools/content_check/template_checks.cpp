// Building a template reports its unknown fields, dead references and missing assets; its
// components then report what only they can know.

#include "engine/assets/content.h"
#include "tools/content_check/checks.h"

namespace {

int CheckAll(std::string_view folder, Ref<SceneObject> (*load)(std::string_view)) {
  const std::vector<std::string> paths = Content::List(folder, "yaml");
  for (const std::string& path : paths) {
    const Ref<SceneObject> root = load(path);
    if (!root) continue;
    for (const Ref<Component>& component : root->ComponentsInChildren<Component>(Search::All)) {
      Guarded(component.get(), [&] { component->Validate(); });
    }
  }
  return static_cast<int>(paths.size());
}

int CheckTemplates() { return CheckAll("templates", Resources::Template); }
int CheckScenes() { return CheckAll("scenes", Resources::SceneTemplate); }

}  // namespace

REGISTER_CONTENT_CHECK("templates", CheckTemplates);
REGISTER_CONTENT_CHECK("scenes", CheckScenes);
