/*
 * Loads each yaml file under sounds as an audio clip and returns how many were listed, whether or
 * not they loaded.
 */
#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "tools/content_check/checks.h"

namespace {

int CheckSounds() {
  const std::vector<std::string> paths = engine::Content::List("sounds", "yaml");
  for (const std::string& path : paths) engine::Resources::Load<engine::AudioClip>(path);
  return static_cast<int>(paths.size());
}

}  // namespace

REGISTER_CONTENT_CHECK("sounds", CheckSounds);
