#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Paints an SVG file of the content into the texture, with its bottom at v = 0. The texture takes
// the size at which the drawing fits `width` and `height`; zeros ask for the drawing's own. A
// missing or broken file is a ContentError.
void PaintSvg(std::string_view file, Texture& texture, int width = 0, int height = 0);

}  // namespace engine
