#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"

namespace engine {

namespace audio {
struct Recipe;
}

// A sound, made from a recipe in content/sounds. Loading only reads the recipe; the samples are
// made on another thread, and only while a device is open.
class AudioClip {
 public:
  static Asset<AudioClip> Load(std::string_view path);
  static Asset<AudioClip> FromData(const DataNode& recipe);

  AudioClip(std::string name, const DataNode& recipe);

  // The last part of its path.
  const std::string& name() const { return name_; }
  float length() const;
  const std::shared_ptr<const audio::Recipe>& recipe() const { return recipe_; }

 private:
  std::string name_;
  std::shared_ptr<const audio::Recipe> recipe_;
};

}  // namespace engine
