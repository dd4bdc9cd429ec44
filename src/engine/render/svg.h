#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Resizes the texture to the SVG's own size times `scale` and paints it, with its bottom at v = 0.
// `file` is a whole name in the content. A missing or broken one is a ContentError.
void PaintSvg(std::string_view file, float scale, Texture& texture);

}  // namespace engine
