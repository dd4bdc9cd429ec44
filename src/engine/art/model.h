#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/shape.h"
#include "engine/assets/data_node.h"

namespace engine::art {

// The geometry and the named nodes that a recipe of content/models describes.
struct Model {
  static constexpr int kNoNode = -1;

  // A mount point, a moving part or a bone.
  struct Node {
    std::string name;
    int parent = kNoNode;
    int twin = kNoNode;  // Its mirror image.
    Vec3 position;
    Vec3 euler;
    Vec3 scale = Vec3::One();
    Mat4 toModel;
    DataNode extras;  // Further template keys for its object.
  };

  // All that one node carries in one material, in the model's space.
  struct Piece {
    int node = kNoNode;
    DataNode material;
    Shape shape;
  };

  std::vector<Node> nodes;  // Parents come first.
  std::vector<Piece> pieces;
  bool skinned = false;

  // From a path, or from a recipe written in place. Throws a ContentError for a bad one.
  static Model Build(const DataNode& reference);

  int FindNode(std::string_view name) const;
  Mat4 ToModel(int node) const { return node == kNoNode ? Mat4() : nodes[node].toModel; }
  // Every piece as one rigid shape.
  Shape Merged() const;
};

}  // namespace engine::art
