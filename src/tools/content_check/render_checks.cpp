// Shaders, materials, pictures and clips. The tests compile the GLSL, since that needs a graphics
// device.

#include "engine/anim/animator_controller.h"
#include "engine/assets/content.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "tools/content_check/checks.h"

namespace {

// The loaded assets are dropped, since loading is itself the test and main counts the errors
// logged meanwhile. The result is the number of files listed, including those that failed to load.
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
  // Drawings and yaml files are listed apart, so a picture that has both counts twice.
  return static_cast<int>(pictures.size()) + LoadAll<Texture>("textures");
}

int CheckSprites() {
  const std::vector<std::string> drawings = Content::List("sprites", "svg");
  for (const std::string& path : drawings) {
    // A sprite that did not load cannot be checked further, but still counts below.
    if (const Asset<Sprite> sprite = Resources::Load<Sprite>(path)) sprite->Check();
  }
  return static_cast<int>(drawings.size()) + LoadAll<Sprite>("sprites");
}

// One name covers both folders, so the clips cannot be checked without the animators.
int CheckClips() { return LoadAll<Clip>("clips") + LoadAll<AnimatorController>("animators"); }

}  // namespace

// An argument of main must equal one of these names exactly.
REGISTER_CONTENT_CHECK("shaders", CheckShaders);
REGISTER_CONTENT_CHECK("materials", CheckMaterials);
REGISTER_CONTENT_CHECK("textures", CheckTextures);
REGISTER_CONTENT_CHECK("sprites", CheckSprites);
REGISTER_CONTENT_CHECK("clips", CheckClips);
