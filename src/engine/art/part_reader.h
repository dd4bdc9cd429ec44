#pragma once

#include <vector>

#include "engine/art/model.h"
#include "engine/art/solids.h"

namespace engine::art {

// Turns the parts of a model recipe into shapes, in the space of the node that carries them.
class PartReader {
 public:
  PartReader(const Model& model, int node) : model_(model), node_(node) {}

  // `color` serves where the part names none.
  Shape Read(const DataNode& part, Color color) const;
  // The image across x, bound to the twins of its bones.
  Shape Mirrored(Shape shape) const;

 private:
  // A list such as [0, 1, 0.2, 0.1, Chest, "#FFFFFF"]: numbers, then a bone and a colour if wanted.
  struct Row {
    std::vector<float> numbers;
    Color color;
    Binding binding;
  };

  Shape ReadSolid(const DataNode& part, Color color) const;
  Shape ReadLoft(const DataNode& part, Color color) const;
  Shape ReadLathe(const DataNode& part, Color color) const;
  Shape ReadSheet(const DataNode& part, Color color) const;
  Shape ReadGroup(const DataNode& parts, Color color) const;
  std::vector<Row> ReadRows(const DataNode& list, size_t minRows, size_t minNumbers,
                            size_t maxNumbers, Color color) const;
  Binding ReadBinding(const DataNode& word) const;
  Vec3 Position(const Row& row) const;

  const Model& model_;
  int node_;
};

// The node that a recipe names; none for null, and an error for an unknown one.
int ReadNodeName(const Model& model, const DataNode& name);

// The matrix for the keys `at`, `rotation` and `scale`.
Mat4 ReadPlacement(const DataNode& map);

// A whole number under `key`; one outside the limits is an error.
int ReadCount(const DataNode& map, std::string_view key, int fallback, int min, int max);

}  // namespace engine::art
