#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/gl/changed_tiles.h"
#include "engine/render/gl/edge_smoothing.h"
#include "engine/render/gl/painter.h"

// Where the items of a list can draw on the screen, as far as their meshes, their vertex programs
// and their clips tell, and what they hide whatever lies under them: what a picture must draw and
// smooth again, and what need not be drawn at all.
namespace engine::gl {

// The areas that an item of the overlay reaches, run by run: a glyph or a quad near the one before
// it joins it.
struct ReachedAreas {
  std::vector<Rect> areas;

  void Mark(const Rect& area);
};

// Marks the squares of the pass's viewport that an item may draw on: all of them where that cannot
// be told. For ChangedTiles and ReachedAreas.
template <class Tiles>
void MarkReach(Tiles& tiles, const DrawList& list, const DrawList::Item& item, const Pass& pass);

// Lets go of what MarkReach keeps of meshes that are gone.
void ForgetGoneMeshes();

// The rectangles of whole pixels that an item of the overlay hides wholly, whatever lies under
// them, and where smoothing then leaves it as it is: those inside its rectangles of one opaque
// colour.
std::vector<Rect> OpaqueAreas(const DrawList& list, const DrawList::Item& item, const Pass& pass);

// Marks the squares that an item of the overlay hides wholly, whatever lies under them.
void MarkOpaque(ChangedTiles& tiles, const DrawList& list, const DrawList::Item& item,
                const Pass& pass);

// The rows between the overlay's opaque panels that span the whole width at the foot and at the
// head of the screen, such as an advertisement's strip: only there can the world show.
Rect BetweenOpaqueBands(const DrawList& overlay, const Pass& pass);

// The pixels of the areas, inside the picture, as areas that do not overlap: in each band of rows
// between the areas' edges, the runs of columns that they cover.
std::vector<PixelArea> Disjoint(std::span<const Rect> areas, int width, int height);

// The area of the screen that an item hides whatever lies under it in, if it is a flat opaque
// mesh, such as a scope's glass, whose triangles lie side by side and fill a convex shape there.
std::optional<std::vector<Vec2>> CoveredArea(const DrawList& list, const DrawList::Item& item,
                                             const Pass& pass);

// The whole pixels of the pass's viewport that an item's mesh may draw on; none where it may draw
// anywhere, as the sky's dome, or where it is not a mesh.
std::optional<Rect> BoxOnScreen(const DrawList& list, const DrawList::Item& item, const Pass& pass);

// Of a camera's items, those that it need draw: the cameras after it that lie over it hide those
// wholly inside the flat opaque meshes that they draw.
std::vector<bool> Unhidden(const DrawList& list, const Pass& pass,
                           const std::vector<std::vector<Vec2>>& covered);

// A rectangle of whole pixels inside a convex shape, with a pixel to spare, of the proportions of
// the box round it; none if the shape is too thin to hold one.
std::optional<Rect> RectInside(std::span<const Vec2> hull);

// The area without the hole, as up to four rectangles that do not overlap: the rows below and
// above it across the area's width, and the columns to its left and right.
std::vector<Rect> Around(const Rect& area, const Rect& hole);

}  // namespace engine::gl
