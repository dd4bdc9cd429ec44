#pragma once

#include "engine/art/shape.h"
#include "engine/render/mesh.h"

namespace engine::art {

// Flat shaded: every face gets corners of its own.
Asset<Mesh> FlatMesh(const Shape& shape);

// The same, bent by bones whose indexes are those of the points' bindings.
Asset<Mesh> SkinnedMesh(const Shape& shape, std::vector<Mat4> bindPoses);

// Positions only, shared between faces: for colliders and navigation.
Asset<Mesh> BareMesh(const Shape& shape);

}  // namespace engine::art
