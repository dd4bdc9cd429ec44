#pragma once

#include "engine/render/mesh.h"

// White meshes, one unit across and centred on the origin.
namespace engine::shapes {

// These two face -z, towards a camera that is not turned.
Mesh Quad();
Mesh Disc();
Mesh Cube();
// Smooth, with shared vertices.
Mesh Sphere(int rings, int segments);
// Open at the base, with its tip towards +z. Its v runs from the base to the tip.
Mesh Cone();
// A splinter, for debris.
Mesh Shard();

}  // namespace engine::shapes
