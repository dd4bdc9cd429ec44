// The template key `landscape`, which gives an object the terrain of a landscape recipe.

#include "engine/art/landscape/landscape.h"
#include "engine/art/parameters.h"
#include "engine/art/shape_mesh.h"
#include "engine/assets/codec.h"
#include "engine/assets/generators.h"

namespace engine::art {
namespace {

// The far hills go round the whole field, so they are cut into slices that a camera can leave out.
constexpr int kHorizonSlices = 16;

// The objects and components, which the meshes are then added to.
constexpr std::string_view kFrame = R"(
Terrain: {ground: Ground, props: Props, groundCover: GroundCover}
children:
  Props: {layer: Wall, Scenery: {chunkSize: 32}}
  GroundCover: {layer: Wall, Scenery: {chunkSize: 20, castShadows: false, thinFrom: 100}}
  Ground: {layer: Ground, Scenery: {chunkSize: 40, castShadows: false, material: ground}}
  Horizon: {layer: Sky, Scenery: {chunkSize: 1, castShadows: false}}
  Water: {layer: SelfWater, tag: water, MeshRenderer: {material: water}, MeshCollider: {isTrigger: true}}
)";

// Writes a landscape as a template document.
class LandscapeWriter {
 public:
  // The recipe must be resolved already, since Landscape reads it as it stands. The frame is
  // parsed under the recipe's file name.
  explicit LandscapeWriter(const DataNode& recipe)
      : recipe_(recipe),
        landscape_(MakeAsset<Landscape>(recipe)),
        document_(DataNode::Parse(kFrame, recipe.location().file)) {}

  // Starts from the frame and lays each part over it through Set. The Terrain component receives
  // the landscape itself, while the children receive meshes made from it.
  DataNode Write() {
    Set({"Terrain", "landscape"}, DataNode::Holding(landscape_));
    // Landscape lets the key "surface" pass without reading it; it is required here, where it
    // becomes the tag of the ground.
    Set({"children", "Ground", "tag"}, recipe_["ground"].Require("surface"));
    WriteHorizon();
    WriteWater();
    WriteSolids();
    return document_;
  }

 private:
  void WriteHorizon() {
    const Shape& hills = landscape_->horizon;
    if (hills.faces.empty()) return;
    const Vec3 middle = hills.bounds().center;
    std::vector<Shape> slices(kHorizonSlices);
    for (const Shape::Face& face : hills.faces) {
      const Vec3 outwards = hills.center(face) - middle;
      // The angle becomes a share of a full turn from 0 to 1: straight along +z gives 0.5 and
      // slice 8, along +x 0.75 and slice 12.
      const float turns = std::atan2(outwards.x, outwards.z) / math::kTwoPi + 0.5f;
      // An angle of exactly pi gives 1 and so slice 16, which the minimum brings back to the last
      // one, 15.
      Shape& slice = slices[std::min(math::FloorToInt(turns * kHorizonSlices), kHorizonSlices - 1)];
      const auto copy = [&](int corner) { return slice.AddPoint(hills.corner(face, corner)); };
      slice.faces.push_back({{copy(0), copy(1), copy(2)}, face.colors});
    }
    for (size_t i = 0; i < slices.size(); ++i) {
      // Slices keep their number when others are empty, so the names can have gaps.
      if (slices[i].faces.empty()) continue;
      const std::string name = "Slice" + std::to_string(i);
      Set({"children", "Horizon", "children", name, "layer"}, DataNode::Scalar("Sky"));
      Set({"children", "Horizon", "children", name, "MeshRenderer", "material"},
          DataNode::Scalar("horizon"));
      Set({"children", "Horizon", "children", name, "MeshRenderer", "mesh"},
          DataNode::Holding(FlatMesh(slices[i])));
    }
  }

  void WriteWater() {
    if (landscape_->water.faces.empty()) {
      // The frame always brings a Water child, so a landscape without water has to take it out
      // again.
      document_ = document_.With("children", document_["children"].Without("Water"));
      return;
    }
    SetMesh("Water", "MeshRenderer", FlatMesh(landscape_->water));
    // The frame's own water material stays unless the recipe names another.
    if (const DataNode material = recipe_["water"]["material"]) {
      Set({"children", "Water", "MeshRenderer", "material"}, material);
    }
  }

  // What stops shots and bodies, and what animals walk on and round.
  void WriteSolids() {
    // Bodies and shots meet the whole ground, whereas the NavSurface below gets only the walkable
    // part.
    SetMesh("Ground", "MeshCollider", BareMesh(landscape_->ground));
    std::vector<DataNode> obstacles;
    // The map is sorted by surface name, so the children come in the same order each time. A
    // surface "rock" gives the child "Solid_rock" with the tag "rock".
    for (const auto& [surface, shape] : landscape_->obstacles) {
      const std::string child = "Solid_" + surface;
      const Asset<Mesh> mesh = BareMesh(shape);
      Set({"children", child, "layer"}, DataNode::Scalar("Wall"));
      Set({"children", child, "tag"}, DataNode::Scalar(surface));
      SetMesh(child, "MeshCollider", mesh);
      // The collider and the NavSurface share one mesh.
      obstacles.push_back(DataNode::Holding(mesh));
    }
    Set({"NavSurface", "ground"}, DataNode::Holding(BareMesh(landscape_->walkable)));
    Set({"NavSurface", "obstacles"}, DataNode::List(std::move(obstacles)));
  }

  void SetMesh(const std::string& child, const std::string& component, Asset<Mesh> mesh) {
    Set({"children", child, component, "mesh"}, DataNode::Holding(std::move(mesh)));
  }

  // Wraps the value in one map for each key, from the last key to the first, then merges the
  // result over the document. The path {"a", "b"} turns v into {a: {b: v}}; siblings of b are
  // kept, and missing children are created on the way.
  void Set(const std::vector<std::string>& path, DataNode value) {
    for (auto key = path.rbegin(); key != path.rend(); ++key) {
      value = DataNode::Map({{*key, value}}, recipe_.location());
    }
    document_ = DataNode::Merge(document_, value);
  }

  DataNode recipe_;
  Asset<Landscape> landscape_;
  DataNode document_;
};

DataNode ExpandLandscape(const DataNode& reference) {
  return LandscapeWriter(ResolveRecipe("landscapes", reference)).Write();
}

}  // namespace

REGISTER_GENERATOR("landscape", ExpandLandscape);

}  // namespace engine::art
