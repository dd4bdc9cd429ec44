// The template key `model`, which gives an object the nodes and renderers of a model recipe.

#include "engine/art/model.h"
#include "engine/art/shape_mesh.h"
#include "engine/assets/generators.h"

namespace engine::art {
namespace {

constexpr size_t kMaxBones = 256;

// Writes a model as a template document.
class ModelWriter {
 public:
  ModelWriter(const Model& model, SourceLocation where) : model_(model), where_(where) {}

  // Builds the object for one node and, through Children, everything below it. The root is asked
  // for with kNoNode: it has no placement or extras, and carries the pieces that belong to no
  // node. The extras are merged last, onto the finished object.
  DataNode Object(int node) const {
    std::vector<DataNode::Entry> keys;
    if (node != Model::kNoNode) {
      const Model::Node& self = model_.nodes[node];
      keys = {{"at", DataNode::Of(self.position)},
              {"rotation", DataNode::Of(self.euler)},
              {"scale", DataNode::Of(self.scale)}};
    }
    int count = 0;
    for (const Model::Piece& piece : model_.pieces) {
      if (piece.node != node) continue;
      std::string type = model_.skinned ? "SkinnedMeshRenderer" : "MeshRenderer";
      // Keys must differ within one object: a node with three materials gets MeshRenderer,
      // MeshRenderer#2 and MeshRenderer#3.
      if (++count > 1) type += "#" + std::to_string(count);
      keys.push_back({type, RendererFields(piece)});
    }
    keys.push_back({"children", Children(node)});
    const DataNode object = DataNode::Map(std::move(keys), where_);
    const bool plain = node == Model::kNoNode || !model_.nodes[node].extras;
    return plain ? object : DataNode::Merge(object, model_.nodes[node].extras);
  }

 private:
  // Scans all nodes for those with this parent. The recursion ends because a parent always
  // precedes its children in the list.
  DataNode Children(int parent) const {
    std::vector<DataNode::Entry> children;
    for (int i = 0; i < static_cast<int>(model_.nodes.size()); ++i) {
      if (model_.nodes[i].parent == parent) children.push_back({model_.nodes[i].name, Object(i)});
    }
    return DataNode::Map(std::move(children), where_);
  }

  DataNode RendererFields(const Model::Piece& piece) const {
    std::vector<DataNode::Entry> fields;
    if (piece.material) fields.push_back({"material", piece.material});
    if (model_.skinned) {
      std::vector<Mat4> bindPoses;
      std::vector<DataNode> bones;
      // Point bindings are node indices, so bind poses and bone paths must both follow the order
      // of the nodes, with none left out. The inverse takes a point from the model's space into
      // the bone's.
      for (int i = 0; i < static_cast<int>(model_.nodes.size()); ++i) {
        bindPoses.push_back(model_.nodes[i].toModel.inverse());
        bones.push_back(DataNode::Scalar(Path(i), where_));
      }
      fields.push_back({"mesh", DataNode::Holding(SkinnedMesh(piece.shape, std::move(bindPoses)))});
      fields.push_back({"bones", DataNode::List(std::move(bones), where_)});
    } else {
      Shape local = piece.shape;
      // Pieces are kept in the model's space, but the object written for the node places its mesh
      // again, so that placement is taken out first.
      local.Transform(model_.ToModel(piece.node).inverse());
      fields.push_back({"mesh", DataNode::Holding(FlatMesh(local))});
    }
    return DataNode::Map(std::move(fields), where_);
  }

  // Joins the names from the topmost node down, matching the nesting that Children writes: a node
  // Hand under Arm gives Arm/Hand.
  std::string Path(int node) const {
    const Model::Node& self = model_.nodes[node];
    return self.parent == Model::kNoNode ? self.name : Path(self.parent) + "/" + self.name;
  }

  const Model& model_;
  SourceLocation where_;
};

DataNode ExpandModel(const DataNode& reference) {
  const Model model = Model::Build(reference);
  // Rigid models may have any number of nodes, even none, as they write no bone list.
  if (model.skinned && (model.nodes.empty() || model.nodes.size() > kMaxBones)) {
    reference.Fail("a skinned model needs from 1 to " + std::to_string(kMaxBones) + " nodes");
  }
  return ModelWriter(model, reference.location()).Object(Model::kNoNode);
}

}  // namespace

REGISTER_GENERATOR("model", ExpandModel);

}  // namespace engine::art
