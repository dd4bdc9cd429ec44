/*
 * Draws sprites and text as flat renderers placed in the world. Submit opens a group in the draw
 * list, hands a Brush to the subclass's Paint and closes the group again. Subclasses work in
 * pixels, and PixelsToWorld scales both their drawing and their bounds.
 */
#include "engine/ui/world_graphics.h"

#include <algorithm>

#include "engine/render/shown_parts.h"
#include "engine/ui/brush.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(WorldText);

void FlatRenderer::Describe(Type<FlatRenderer>& type) {
  type.Extends<Renderer>()
      .Field("pixelsPerUnit", &FlatRenderer::pixelsPerUnit)
      .Field("onTop", &FlatRenderer::onTop)
      .Field("alpha", &FlatRenderer::fade_);
}

Mat4 FlatRenderer::PixelsToWorld() const {
  // At 100 pixels per unit, a sprite 200 pixels wide covers 2 units. The lower limit avoids a
  // division by zero.
  return object()->localToWorld() * Mat4::Scale(Vec3::One() / std::max(pixelsPerUnit, 1e-3f));
}

Bounds FlatRenderer::bounds() const {
  const Rect flat = area();
  // One pixel deep, so that the box is not entirely flat.
  return Bounds(Vec3(flat.center(), 0), Vec3(flat.size(), 1)).Transformed(PixelsToWorld());
}

void FlatRenderer::Submit(DrawList& list) {
  if (color.a * fade_ <= 0) return;
  list.BeginGroup(sortingOrder, object()->position(), !onTop);
  Brush brush(list, PixelsToWorld(), color.WithAlpha(color.a * fade_),
              {.material = sharedMaterial()}, list.pixelScale());
  Paint(brush);
  list.EndGroup();
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Extends<FlatRenderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("sharpness", &SpriteRenderer::sharpness);
}

Rect SpriteRenderer::area() const {
  // Puts the pivot at the object's origin: a 100 by 40 sprite with its pivot in the middle starts
  // at -50, -20.
  return sprite ? Rect(-sprite->size() * object()->pivot(), sprite->size()) : Rect();
}

void SpriteRenderer::Paint(Brush& brush) {
  if (!sprite) return;
  const Asset<Texture> texture = sprite->TextureAt(sharpness * brush.pixelsPerUnit());
  brush.Use(texture);
  const Rect whole = area();
  if (!texture) return brush.Quad(whole, {0, 0, 1, 1}, Color::White());
  for (const ShownPart& part : PartsShownOf(texture)) {
    // A world sprite is drawn in rectangles alone, corner to corner where its parts meet or not.
    const auto [left, right] = std::ranges::minmax(part, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(part, {}, &Vec2::y);
    const Vec2 corners[] = {
        {left.x, bottom.y}, {left.x, top.y}, {right.x, top.y}, {right.x, bottom.y}};
    brush.Fan(whole, corners, Color::White());
  }
}

void WorldText::Describe(Type<WorldText>& type) {
  DescribeTextStyle(type.Extends<FlatRenderer>().Field("text", &WorldText::text_));
}

Rect WorldText::area() const {
  // A width of 0 means no wrapping, so only newlines break the text.
  const Vec2 extent = block_.Measure(text_, *this, 0);
  return {-extent * FractionOf(align), extent};
}

}  // namespace engine
