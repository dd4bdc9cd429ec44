#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/render/gl/painter.h"

namespace engine::gl {

// The rectangles of whole pixels that a textured item of the interface hides wholly, whatever lies
// under them: those of its quads, and of the convex fans of a large picture drawn only where it
// shows, that lie along the screen's rows and columns, over the texels of its texture that are
// opaque together with all their neighbours, as a medallion's disc or a card's middle is. None
// for an item that may let anything through.
std::vector<Rect> OpaqueTexelAreas(const DrawList& list, const DrawList::Item& item,
                                   const Pass& pass);

}  // namespace engine::gl
