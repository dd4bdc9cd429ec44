#pragma once

#include "engine/prelude.h"

namespace engine {
class ClipPlayer;
}

// Plays, pauses and resumes clips. A missing player or clip is ignored.
namespace KilnAnimUtility {

bool HasClip(const Ref<ClipPlayer>& anim, std::string_view name);
void SetSpeed(const Ref<ClipPlayer>& anim, std::string_view name, float speed);

// Plays that clip, or else the default one, and answers its length.
float SafePlay(const Ref<ClipPlayer>& anim, std::string_view name = {});
// Plays from the first frame, which is applied at once.
void ResetPlay(const Ref<ClipPlayer>& anim, std::string_view name);
void SafeStop(const Ref<ClipPlayer>& anim);

void SafePause(const Ref<ClipPlayer>& anim);
void SafeResume(const Ref<ClipPlayer>& anim);

}  // namespace KilnAnimUtility
