/*
 * Draws an SVG file with SDL_image and copies the picture into the texture row by row.
 */
#include "engine/render/svg.h"

#include <SDL_image.h>

#include <memory>

#include "engine/assets/content.h"

namespace engine {

void PaintSvg(std::string_view file, Texture& texture, int width, int height) {
  const std::string text = Content::Read(file).value_or("");
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), text.size());
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr, SDL_FreeSurface);
  if (source) SDL_RWclose(source);
  if (!picture) throw ContentError(SourceLocation::In(file), "this SVG drawing cannot be drawn");

  texture.Resize(picture->w, picture->h);
  const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
  // SDL keeps the top row first and the texture the bottom one, so of three rows row 0 goes to y =
  // 2. Rows start `pitch` bytes apart, which padding can make more than a row's pixels.
  for (int row = 0; row < picture->h; ++row) {
    texture.SetRegion(0, picture->h - 1 - row, picture->w, 1,
                      {pixels + row * picture->pitch, static_cast<size_t>(picture->pitch)});
  }
}

}  // namespace engine
