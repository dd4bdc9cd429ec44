/*
 * Wraps an animation player so that a missing player or clip does no harm, and keeps paused speeds
 * in a table shared by all players. SafePause moves the speeds of a player's clips into it and
 * SafeResume takes them out again.
 */
#include "game/app/util/kiln_anim_utility.h"

#include <map>
#include <unordered_map>

#include "engine/anim/animation.h"

namespace KilnAnimUtility {

namespace {

// The speeds of paused clips, by player and clip.
std::unordered_map<Ref<Animation>, std::map<std::string, float>> Status;

}  // namespace

bool HasClip(const Ref<Animation>& anim, std::string_view name) {
  return anim && !name.empty() && anim->Has(name);
}

void SetSpeed(const Ref<Animation>& anim, std::string_view name, float speed) {
  if (HasClip(anim, name)) anim->SetSpeed(name, speed);
}

// An unknown name falls back to the empty one, and 0 comes back when nothing starts.
float SafePlay(const Ref<Animation>& anim, std::string_view name) {
  const std::string_view played = HasClip(anim, name) ? name : std::string_view();
  return anim && anim->Play(played) ? anim->Length(played) : 0;
}

void ResetPlay(const Ref<Animation>& anim, std::string_view name) {
  if (HasClip(anim, name)) anim->Restart(name);
}

void SafeStop(const Ref<Animation>& anim) {
  if (anim) anim->Stop();
}

void SafePause(const Ref<Animation>& anim) {
  if (!anim) return;
  std::erase_if(Status, [](const auto& entry) { return !entry.first; });
  for (ClipState& state : anim->states()) {
    // Clips already at 0 are passed over, so a second pause cannot replace a saved speed of 1 with
    // 0.
    if (state.speed != 0) Status[anim][state.name] = std::exchange(state.speed, 0);
  }
}

void SafeResume(const Ref<Animation>& anim) {
  // Taking the record out makes a second resume do nothing.
  const auto paused = Status.extract(anim);
  if (!paused) return;
  for (const auto& [name, speed] : paused.mapped()) SetSpeed(anim, name, speed);
}

}  // namespace KilnAnimUtility
