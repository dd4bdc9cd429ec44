/*
 * Lists the renderers that are enabled and turns those that hold a mesh into draw list items, one
 * for each material. Enabling a component adds it to the shared list behind `all()`, and disabling
 * takes it out. A rigid mesh is submitted with its object's matrix, while a skinned one is first
 * bent into world space by `Pose()`. The bones' boxes are kept until the mesh is swapped, and a
 * pose until the next picture.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

std::vector<Ref<Renderer>>& EnabledRenderers() {
  static std::vector<Ref<Renderer>> renderers;
  return renderers;
}

}  // namespace

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("material", &Renderer::material_)
      .Field("extraMaterials", &Renderer::extraMaterials_)
      .Field("color", &Renderer::color)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

// This is the live list, not a copy: enabling or disabling a renderer while looping over it can
// invalidate the loop's iterators.
const std::vector<Ref<Renderer>>& Renderer::all() { return EnabledRenderers(); }

void Renderer::OnEnable() { EnabledRenderers().emplace_back(this); }

void Renderer::OnDisable() { std::erase(EnabledRenderers(), Ref<Renderer>(this)); }

// The default is stored on the first read, so later calls return the same asset; that is why
// `material_` is mutable.
Asset<Material> Renderer::sharedMaterial() const {
  if (!material_) material_ = DefaultMaterial();
  return material_;
}

void Renderer::SetSharedMaterial(Asset<Material> material) { material_ = std::move(material); }

Asset<Material> Renderer::material() { return materials().front(); }

std::vector<Asset<Material>> Renderer::sharedMaterials() const {
  std::vector<Asset<Material>> list = {sharedMaterial()};
  list.insert(list.end(), extraMaterials_.begin(), extraMaterials_.end());
  return list;
}

// Empty entries are dropped and the rest move up: {none, A, B} makes A the first material and B
// the only extra one. An empty list leaves the first unset, and `sharedMaterial()` then fills in
// the default.
void Renderer::SetSharedMaterials(std::vector<Asset<Material>> materials) {
  std::erase(materials, Asset<Material>());
  materials.resize(std::max<size_t>(materials.size(), 1));
  material_ = materials.front();
  extraMaterials_.assign(materials.begin() + 1, materials.end());
}

std::vector<Asset<Material>> Renderer::materials() {
  std::vector<Asset<Material>> list = sharedMaterials();
  for (Asset<Material>& each : list) {
    // A copy made by an earlier call is kept, so asking again returns the same materials. One that
    // was set since then is not in `ownCopies_` and is copied now.
    if (std::ranges::find(ownCopies_, each) == ownCopies_.end()) each = each->Copy();
  }
  SetSharedMaterials(list);
  ownCopies_ = list;
  return list;
}

void Renderer::SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix,
                          const Bounds& worldBounds) const {
  for (const Asset<Material>& each : sharedMaterials()) {
    // The item holds the mesh's address, so a bent mesh is kept in a member rather than in a
    // local.
    list.AddMesh({.mesh = &mesh,
                  .matrix = matrix,
                  .bounds = worldBounds,
                  .style = {.material = each},
                  .tint = color,
                  .layer = object()->layer(),
                  .sortingOrder = sortingOrder});
  }
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Extends<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("castShadows", &MeshRenderer::castShadows);
}

Bounds MeshRenderer::bounds() const {
  return (mesh ? mesh->bounds() : Bounds()).Transformed(object()->localToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
  // Once a `Scenery` has merged this mesh it draws it itself, and submitting it here too would
  // draw it twice.
  if (mesh && !merged_) SubmitMesh(list, *mesh, object()->localToWorld(), bounds());
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Extends<Renderer>()
      .Field("mesh", &SkinnedMeshRenderer::mesh)
      .Field("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::Validate() const {
  if (mesh && bones.size() != mesh->bindPoses.size()) {
    ReportFault("the bones do not match the mesh's bind poses");
  }
}

// The mesh must be set. One without bind poses, or without weights for every vertex, is treated as
// rigid.
bool SkinnedMeshRenderer::skinned() const {
  return !mesh->bindPoses.empty() && mesh->skin.size() == mesh->positions.size();
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone) const {
  // Vertices of a missing bone follow the renderer's own object, as a rigid mesh would.
  if (bone >= bones.size() || !bones[bone]) return object()->localToWorld();
  return bones[bone]->localToWorld() * mesh->bindPoses[bone];
}

void SkinnedMeshRenderer::MeasureBones() const {
  measured_ = mesh;
  boneBounds_.assign(mesh->bindPoses.size(), std::nullopt);
  for (size_t vertex = 0; vertex < mesh->skin.size(); ++vertex) {
    const BoneWeights& skin = mesh->skin[vertex];
    // Weights in use must come first, as reading stops at the first zero: of {0.7, 0.3, 0, 0} two
    // count, but of {0.5, 0, 0.5, 0} only one.
    for (size_t i = 0; i < skin.bones.size() && skin.weights[i] > 0; ++i) {
      // `at` throws for a bone without a bind pose. `Pose()` measures each new mesh before it
      // indexes its matrices unchecked.
      std::optional<Bounds>& box = boneBounds_.at(skin.bones[i]);
      if (!box) box = Bounds(mesh->positions[vertex], {});
      box->Include(mesh->positions[vertex]);
    }
  }
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!mesh) return {object()->position(), {}};
  if (!skinned()) return mesh->bounds().Transformed(object()->localToWorld());
  if (measured_ != mesh) MeasureBones();
  std::optional<Bounds> whole;
  for (size_t bone = 0; bone < boneBounds_.size(); ++bone) {
    if (!boneBounds_[bone]) continue;
    // A bent vertex is a weighted mean of its places under its bones, so with weights that sum to
    // 1 it stays within the box round all of these parts.
    const Bounds part = boneBounds_[bone]->Transformed(BoneMatrix(bone));
    if (!whole) whole = part;
    whole->Include(part);
  }
  return whole.value_or(Bounds(object()->position(), {}));
}

// Bending on the processor is done once for all cameras and shadows, and software drivers are slow
// at looking bones up.
const Mesh& SkinnedMeshRenderer::Pose() {
  if (!skinned()) {
    // Emptied first, because `Append` would otherwise add to the last pose.
    posed_ = Mesh();
    posed_.Append(*mesh, object()->localToWorld());
    return posed_;
  }
  // The whole mesh is copied only when it is swapped; after that just positions and normals are
  // overwritten.
  if (posedFrom_ != mesh) {
    MeasureBones();
    posedFrom_ = mesh;
    posed_ = *mesh;
    posed_.skin = {};
  }
  std::vector<Mat4> matrices(mesh->bindPoses.size());
  for (size_t bone = 0; bone < matrices.size(); ++bone) matrices[bone] = BoneMatrix(bone);
  const Mesh& rest = *mesh;
  for (size_t vertex = 0; vertex < rest.positions.size(); ++vertex) {
    const BoneWeights& skin = rest.skin[vertex];
    // Starts from all zeros, since the weighted matrices are summed. With weights 0.75 and 0.25 on
    // bones that rose by 4 and 0, a vertex rises by 3.
    Mat4 blend{.m = {}};
    for (size_t i = 0; i < skin.bones.size() && skin.weights[i] > 0; ++i) {
      const Mat4& matrix = matrices[skin.bones[i]];
      for (size_t k = 0; k < std::size(blend.m); ++k) blend.m[k] += matrix.m[k] * skin.weights[i];
    }
    posed_.positions[vertex] = blend.MultiplyPoint(rest.positions[vertex]);
    if (!rest.normals.empty()) posed_.normals[vertex] = blend.MultiplyVector(rest.normals[vertex]);
  }
  posed_.MarkDeformed();
  return posed_;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  if (!skinned()) return SubmitMesh(list, *mesh, object()->localToWorld(), bounds());
  // The first camera of a picture stores its number and bends the mesh; later ones find the same
  // number and reuse the pose.
  if (std::exchange(posedInPicture_, DrawList::picture()) != DrawList::picture()) Pose();
  // The pose is already in world space, so the object's matrix must not be applied again.
  SubmitMesh(list, posed_, Mat4(), posed_.bounds());
}

}  // namespace engine
