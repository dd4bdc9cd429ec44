/*
 * Paints a sprite or a plain colour into the object's rectangle. Paint fits the rectangle, gives
 * the brush its texture, and then picks one way to draw: radial, sliced, in shown parts or as a
 * single quad. Fill is worked out in fractions from 0 to 1, which serve both as places in the area
 * and as texture coordinates, so a partly filled picture without borders is cut off and not
 * squashed.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/shown_parts.h"
#include "engine/ui/brush.h"

namespace engine {
namespace {

// In the screen's pixels, below which drawing a picture in parts saves less than its triangles
// cost.
constexpr float kLargeImage = 256 * 256;

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
  type.Extends<Graphic>()
      .Field("sprite", &Image::sprite_)
      .Field("fill", &Image::fill_)
      .Field("fillMethod", &Image::fillMethod)
      .Field("keepAspect", &Image::keepAspect)
      .Field("borderScale", &Image::borderScale);
}

void Image::SetTexture(const Asset<Texture>& texture) {
  sprite_ = texture ? Sprite::FromTexture(texture) : nullptr;
}

void Image::SetNativeSize() {
  if (sprite_) object()->SetSize(sprite_->size());
}

// The part as x, y, width and height: Right at 0.25 gives {0.75, 0, 0.25, 1}. A full radial image
// also ends in the default, which is then the whole.
Rect Image::FilledPart() const {
  switch (fillMethod) {
    case FillMethod::Right:
      return {1 - fill(), 0, fill(), 1};
    case FillMethod::Bottom:
      return {0, 0, 1, fill()};
    case FillMethod::Top:
      return {0, 1 - fill(), 1, fill()};
    default:
      return {0, 0, fill(), 1};
  }
}

void Image::Paint(Brush& brush) {
  Rect area = object()->rect();
  if (area.empty() || fill() <= 0) return;

  const bool sliced = sprite_ && sprite_->border() != Vec4();
  if (sprite_) {
    Vec2 stretch = sliced ? Vec2(borderScale) : area.size() / sprite_->size();
    if (keepAspect && !sliced) {
      // A 100 by 50 sprite in 200 by 200 could stretch by 2 and 4; the lesser 2 makes it 200 by
      // 100, centred.
      stretch = Vec2(std::min(stretch.x, stretch.y));
      area = {area.center() - sprite_->size() * stretch / 2, sprite_->size() * stretch};
    }
    brush.Use(sprite_->TextureAt(std::max(stretch.x, stretch.y) * brush.pixelsPerUnit()));
  }
  // Relies on the radial methods standing last in FillMethod.
  if (fillMethod >= FillMethod::Clockwise && fill() < 1) return PaintRadial(brush, area);

  const Rect part = FilledPart();
  const Rect shown(area.PointAt(part.min()), area.size() * part.size());
  // The borders are laid out anew within the filled part, so they are not cut off.
  if (sliced) return PaintSliced(brush, shown);
  if (sprite_ && sprite_->drawing() && fill() >= 1 && area.width * area.height >= kLargeImage) {
    return PaintShownParts(brush, area);
  }
  brush.Quad(shown, part, color());
}

// A large drawing that is mostly clear, such as the turning light behind a prize, is drawn only in
// the squares of its texture where something shows. A portrait's pixels are not read back for it:
// they would be drawn again.
void Image::PaintShownParts(Brush& brush, const Rect& area) const {
  for (const ShownPart& part : OutlinedPartsShownOf(brush.texture()))
    brush.Fan(area, part, color());
}

void Image::PaintSliced(Brush& brush, const Rect& area) const {
  const Vec4 border = sprite_->border();
  const Vec2 size = sprite_->size();
  // Borders shrink when the area is too small for them.
  const float scaleX = std::min(borderScale, area.width / std::max(border.x + border.z, 1.0f));
  // The 1 guards against dividing by zero where there is no border. With borders of 20 and 20 in a
  // height of 30, the scale falls to 30 / 40 = 0.75 and each takes 15.
  const float scaleY = std::min(borderScale, area.height / std::max(border.y + border.w, 1.0f));
  const float x[] = {area.x, area.x + border.x * scaleX, area.xMax() - border.z * scaleX,
                     area.xMax()};
  const float y[] = {area.y, area.y + border.y * scaleY, area.yMax() - border.w * scaleY,
                     area.yMax()};
  const float u[] = {0, border.x / size.x, 1 - border.z / size.x, 1};
  const float v[] = {0, border.y / size.y, 1 - border.w / size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      brush.Quad(Rect::MinMax({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                 Rect::MinMax({u[column], v[row]}, {u[column + 1], v[row + 1]}), color());
    }
  }
}

void Image::PaintRadial(Brush& brush, const Rect& area) const {
  // An eighth of a turn leads from the middle of an edge to a corner, so straight lines between
  // the points follow the square.
  constexpr float kCornerTurn = 0.125f;
  const float direction = fillMethod == FillMethod::Clockwise ? 1 : -1;
  const auto onEdge = [direction](float turn) {
    const Vec2 out(direction * std::sin(turn * 2 * math::kPi), std::cos(turn * 2 * math::kPi));
    // Dividing by the longer side pushes the point out to the edge: clockwise at 0.125 it is the
    // corner (1, 1).
    return Vec2(0.5f) + out * 0.5f / std::max(std::abs(out.x), std::abs(out.y));
  };
  std::vector<Vec2> points{Vec2(0.5f)};
  // A fill of 0.3 gives points at 0, 0.125, 0.25 and last 0.3. The strict comparison keeps a fill
  // of 0.25 from adding its last point twice.
  for (int i = 0; i * kCornerTurn < fill(); ++i) points.push_back(onEdge(i * kCornerTurn));
  points.push_back(onEdge(fill()));
  brush.Fan(area, points, color());
}

}  // namespace engine
