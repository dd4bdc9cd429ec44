#pragma once

#include <string_view>

#include "engine/prelude.h"

// A copy of a weapon's model under `parent`, seen from its side, in a holder that centres it and
// makes it `width` of the parent's units long. Answers the holder, or nothing if there is no such
// template.
Ref<SceneObject> CreateShowcaseModel(std::string_view path, const Ref<SceneObject>& parent,
                                     float width);

// Sets off two copies of a hidden effect: one where it stands, and a second later its mirror image.
// They are its siblings, and go with their parent.
void PlaySettleFx(const Ref<SceneObject>& effect);
