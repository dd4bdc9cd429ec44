// Shaders, materials and textures. The tests compile the GLSL, since that needs a graphics device.

#include "engine/assets/content.h"
#include "engine/render/material.h"
#include "tools/content_check/checks.h"

namespace {

template <class T>
int LoadAll(std::string_view folder) {
  const std::vector<std::string> paths = Content::List(folder, "yaml");
  for (const std::string& path : paths) Resources::Load<T>(path);
  return static_cast<int>(paths.size());
}

int CheckShaders() { return LoadAll<Shader>("shaders"); }

int CheckMaterials() { return LoadAll<Material>("materials"); }

int CheckTextures() {
  const std::vector<std::string> pictures = Content::List("textures", "svg");
  for (const std::string& path : pictures) Resources::Load<Texture>(path)->Pixels();
  return static_cast<int>(pictures.size()) + LoadAll<Texture>("textures");
}

}  // namespace

REGISTER_CONTENT_CHECK("shaders", CheckShaders);
REGISTER_CONTENT_CHECK("materials", CheckMaterials);
REGISTER_CONTENT_CHECK("textures", CheckTextures);
