/*
 * Turns a recipe document, found by path or given as data, into a clip that shares its parsed
 * recipe; a bad recipe's error passes to the caller.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/audio/recipe.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(std::string_view path) {
  const std::optional<DataNode> recipe = Content::ExtendedYaml("sounds", path);
  if (!recipe) return nullptr;
  // "ui/click" gives "click". Without a slash, npos + 1 wraps to 0 and keeps the whole path.
  return MakeAsset<AudioClip>(std::string(path.substr(path.rfind('/') + 1)), *recipe);
}

Asset<AudioClip> AudioClip::FromData(const DataNode& recipe) {
  return MakeAsset<AudioClip>("", recipe);
}

AudioClip::AudioClip(std::string name, const DataNode& recipe)
    : name_(std::move(name)),
      recipe_(std::make_shared<audio::Recipe>(audio::Recipe::Read(recipe))) {}

float AudioClip::length() const { return recipe_->length; }

}  // namespace engine
