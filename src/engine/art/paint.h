#pragma once

#include "engine/art/shape.h"
#include "engine/assets/data_node.h"

namespace engine::art {

// Applies a recipe's list of paint rules in order. Each rule has a colour and any number of
// conditions on place and slope, and colours what meets all of them.
void Paint(Shape& shape, const DataNode& rules);

// Rolling noise from 0 to 1 with features about `size` apart.
float Patchiness(Vec3 position, float size, int seed);

}  // namespace engine::art
