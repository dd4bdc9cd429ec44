#pragma once

#include "engine/prelude.h"

namespace engine {
class Animation;
}

// Plays, pauses and resumes clips. A missing player or clip is ignored.
namespace KilnAnimUtility {

bool HasClip(const Ref<Animation>& anim, std::string_view name);
void SetSpeed(const Ref<Animation>& anim, std::string_view name, float speed);

// Plays that clip, or else the default one, and answers its length.
float SafePlay(const Ref<Animation>& anim, std::string_view name = {});
// Plays from the first frame, which is applied at once.
void ResetPlay(const Ref<Animation>& anim, std::string_view name);
void SafeStop(const Ref<Animation>& anim);

void SafePause(const Ref<Animation>& anim);
void SafeResume(const Ref<Animation>& anim);

}  // namespace KilnAnimUtility
