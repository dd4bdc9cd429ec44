#pragma once

#include "engine/prelude.h"

// The two bursts of a result screen: one where the template puts it, and its mirror image across
// the middle of the screen a second later.
namespace SettleFx {

void PlayPair(const Ref<SceneObject>& effect, Ref<SceneObject>& left, Ref<SceneObject>& right);
void DestroyPair(Ref<SceneObject>& left, Ref<SceneObject>& right);

}  // namespace SettleFx
