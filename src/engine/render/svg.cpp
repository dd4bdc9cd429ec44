#include "engine/render/svg.h"

#include <SDL_image.h>

#include <memory>

#include "engine/assets/content.h"

namespace engine {
namespace {

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Zeros ask for its own size.
Picture Rasterise(std::string_view file, const std::string& text, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), text.size());
  Picture picture(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr, SDL_FreeSurface);
  if (source) SDL_RWclose(source);
  if (!picture) throw ContentError(SourceLocation::In(file), "this is not a usable SVG picture");
  return picture;
}

}  // namespace

void PaintSvg(std::string_view file, float scale, Texture& texture) {
  const std::string text = Content::Read(file).value_or("");
  Picture picture = Rasterise(file, text, 0, 0);
  if (scale != 1) {
    picture = Rasterise(file, text, math::CeilToInt(picture->w * scale),
                        math::CeilToInt(picture->h * scale));
  }
  texture.Resize(picture->w, picture->h);
  const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
  for (int row = 0; row < picture->h; ++row) {
    texture.SetRegion(0, picture->h - 1 - row, picture->w, 1,
                      {pixels + row * picture->pitch, static_cast<size_t>(picture->pitch)});
  }
}

}  // namespace engine
