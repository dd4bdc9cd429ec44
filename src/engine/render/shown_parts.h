#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

// The parts of a picture, from 0 to 1 each way, outside which every texel and its neighbours are
// clear: drawing only these shows the same, and spares a software driver the clear pixels, which
// it pays for as much as any. Each is a rectangle as the points of a fan (Brush::Fan): its middle,
// then its corners in turn and the first again, with a corner more wherever a neighbour's corner
// lies on its edge, so that no pixel along it is drawn twice or left out. The whole picture where
// most of it shows, as its four corners. Kept for as long as the texture stays as it is.
using ShownPart = std::vector<Vec2>;
const std::vector<ShownPart>& PartsShownOf(const Asset<Texture>& texture);
// The same parts, or in their place one convex fan of a few corners round every texel that shows,
// where that is not much larger: the fewer and larger triangles are filled faster. It fits a small
// picture drawn large, such as a particle's soft disc, as closely as a large one. Where rays reach
// out from the middle, as a turning light's do, the fan is a star round the picture's middle that
// goes out along each ray and back in between them, turning round the middle once, so that its
// triangles meet edge to edge.
const std::vector<ShownPart>& OutlinedPartsShownOf(const Asset<Texture>& texture);

}  // namespace engine
