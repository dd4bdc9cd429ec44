/*
 * Turns a recipe into a Model by resolving the reference, reading the nodes and then the parts.
 * Nodes must come first, because parts find them by name and need their finished matrices. Each
 * part's shape is moved into the model's space and gathered with others of the same carrier and
 * material. A part that includes another model calls Build again through PartReader, and
 * NestingGuard counts those calls.
 */
#include "engine/art/model.h"

#include <algorithm>

#include "engine/art/parameters.h"
#include "engine/art/part_reader.h"
#include "engine/assets/codec.h"

namespace engine::art {
namespace {

constexpr std::string_view kFolder = "models";

// Catches a recipe that includes itself.
class NestingGuard {
 public:
  // Twelve builds may be open at once on a thread, and the thirteenth fails. The check comes
  // before the increment because a constructor that throws gets no destructor call, so a count
  // raised first would stay raised.
  explicit NestingGuard(const DataNode& reference) {
    if (depth_ >= kMaxDepth) reference.Fail("the models include each other without end");
    ++depth_;
  }
  ~NestingGuard() { --depth_; }

 private:
  static constexpr int kMaxDepth = 12;
  static inline thread_local int depth_ = 0;
};

bool IsLeftOut(const DataNode& entry) {
  return entry.isNull() || (entry.isScalar() && entry.text() == "remove");
}

// The matrix is worked out at once from the parent's, so the parent must already be in the list.
// ReadNodeName ensures this by finding only nodes added earlier.
int AddNode(Model& model, Model::Node node) {
  node.toModel =
      model.ToModel(node.parent) * Mat4::TRS(node.position, Quat::Euler(node.euler), node.scale);
  model.nodes.push_back(std::move(node));
  return static_cast<int>(model.nodes.size()) - 1;
}

// A node ArmL at x = 0.3 with rotation (10, 20, 30) gets a twin ArmR at x = -0.3 with rotation
// (10, -20, -30), as a mirror across x keeps turns about x and reverses the others. If the parent
// has a twin, the new node hangs from that; otherwise both sides share the parent.
void AddTwin(Model& model, int left, const DataNode& written) {
  Model::Node right = model.nodes[left];
  if (!right.name.ends_with('L')) written.Fail("the name of a mirrored node must end in L");
  right.name.back() = 'R';
  right.twin = left;
  right.position.x = -right.position.x;
  right.euler *= Vec3(1, -1, -1);
  if (right.parent != Model::kNoNode && model.nodes[right.parent].twin != Model::kNoNode) {
    right.parent = model.nodes[right.parent].twin;
  }
  const int twin = AddNode(model, std::move(right));
  model.nodes[left].twin = twin;
}

void ReadNode(Model& model, const std::string& name, const DataNode& written) {
  written.AllowOnly({"parent", "at", "rotation", "scale", "mirror", "with"});
  const int index = AddNode(model, {.name = name,
                                    .parent = ReadNodeName(model, written["parent"]),
                                    .position = written.Get("at", Vec3()),
                                    .euler = written.Get("rotation", Vec3()),
                                    .scale = written.Get("scale", Vec3::One()),
                                    .extras = written["with"]});
  if (written.Get("mirror", false)) AddTwin(model, index, written);
}

// Materials written as maps match by the place where they were written, so parts that inherit the
// recipe's material share a piece, while equal maps on different lines stay apart.
bool SameMaterial(const DataNode& a, const DataNode& b) {
  if (a.isScalar() && b.isScalar()) return a.text() == b.text();
  return a.location().file == b.location().file && a.location().line == b.location().line;
}

void AddPiece(Model& model, int node, const DataNode& material, Shape shape) {
  shape.Transform(model.ToModel(node));
  for (Shape::Point& point : shape.points) {
    // Points that a row has bound to bones keep them; the rest follow the part's node.
    if (!point.binding.bound()) point.binding = {node, node};
  }
  // A skinned piece belongs to no node and so gathers parts from all over the skeleton. A rigid
  // one stays with its node, so that it can move with it.
  const int carrier = model.skinned ? Model::kNoNode : node;
  const auto piece = std::ranges::find_if(model.pieces, [&](const Model::Piece& each) {
    return each.node == carrier && SameMaterial(each.material, material);
  });
  if (piece == model.pieces.end()) {
    model.pieces.push_back({carrier, material, std::move(shape)});
  } else {
    piece->shape.Append(shape);
  }
}

void ReadPart(Model& model, const DataNode& recipe, const DataNode& part) {
  const auto inherited = [&](std::string_view key) {
    return part.Has(key) ? part[key] : recipe[key];
  };
  const int node = ReadNodeName(model, inherited("node"));
  const PartReader reader(model, node);
  // PartReader refuses `node` and `material`, and would answer `mirror` by adding the image to
  // this same shape, whereas here the image may belong to the twin node.
  Shape shape = reader.Read(part.Without("node").Without("material").Without("mirror"),
                            recipe.Get("color", Color()));
  shape.Mottle(recipe.Get("mottle", 0.0f), 0);
  if (part.Get("mirror", false)) {
    const bool paired = node != Model::kNoNode && model.nodes[node].twin != Model::kNoNode;
    // The image is added first because the second call moves the shape away. Mirroring in the
    // node's own space is enough, since the twin's transform is itself the mirror of the node's.
    AddPiece(model, paired ? model.nodes[node].twin : node, inherited("material"),
             reader.Mirrored(shape));
  }
  AddPiece(model, node, inherited("material"), std::move(shape));
}

}  // namespace

Model Model::Build(const DataNode& reference) {
  const NestingGuard guard(reference);
  const DataNode recipe = ResolveRecipe(kFolder, reference);
  recipe.AllowOnly({"nodes", "parts", "skinned", "node", "color", "mottle", "material"});
  Model model;
  model.skinned = recipe.Get("skinned", false);
  for (const auto& [name, node] : recipe["nodes"].entries()) {
    if (!IsLeftOut(node)) ReadNode(model, name, node);
  }
  for (const auto& [name, part] : recipe["parts"].entries()) {
    if (!IsLeftOut(part)) ReadPart(model, recipe, part);
  }
  return model;
}

int Model::FindNode(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &Node::name);
  return found == nodes.end() ? kNoNode : static_cast<int>(found - nodes.begin());
}

Shape Model::Merged() const {
  Shape merged;
  for (const Piece& piece : pieces) merged.Append(piece.shape);
  // The bindings are indices into this model's nodes and would point at the wrong ones in an
  // including model. Cleared, they let AddPiece bind the points to the part's node there.
  for (Shape::Point& point : merged.points) point.binding = {};
  return merged;
}

}  // namespace engine::art
