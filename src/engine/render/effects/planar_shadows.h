#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"

namespace engine {

// Adds a flattened, dark copy of each opaque mesh in the list whose shader asks for a planar
// shadow. The material's "_LightDir" gives the light and, in w, the plane's height; "_ShadowColor"
// the shade. `environment` may be empty.
void AddPlanarShadows(DrawList& list, const Lighting& lighting,
                      const Ref<Environment>& environment);

}  // namespace engine
