#pragma once

#include "engine/art/shape.h"
#include "engine/assets/data_node.h"

namespace engine::art {

// A ring of far hills round `center`. Its light and haze are painted on, so it is drawn unlit.
Shape Ridge(const DataNode& recipe, Vec2 center);

}  // namespace engine::art
