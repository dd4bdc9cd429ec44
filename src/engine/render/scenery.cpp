#include "engine/render/scenery.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// The tangent of half of 60 degrees.
constexpr float kTanOfThirty = 0.57735f;

}  // namespace

REGISTER_COMPONENT(Scenery);

void Scenery::Describe(Type<Scenery>& type) {
  type.Extends<Renderer>()
      .Field("chunkSize", &Scenery::chunkSize)
      .Field("castShadows", &Scenery::castShadows)
      .Field("thinFrom", &Scenery::thinFrom);
}

void Scenery::Add(Asset<Mesh> mesh, const Mat4& matrix, Color tint) {
  if (mesh) AddPiece({std::move(mesh), matrix, tint}, sharedMaterial());
}

void Scenery::Start() {
  const Mat4 toLocal = object()->localToWorld().inverse();
  for (const Ref<MeshRenderer>& part : object()->ComponentsInChildren<MeshRenderer>()) {
    if (!part->mesh || !part->enabled() || part->merged_) continue;
    if (part->object()->layer() != object()->layer()) continue;
    part->merged_ = true;
    for (const Asset<Material>& each : part->sharedMaterials()) {
      AddPiece({part->mesh, toLocal * part->object()->localToWorld(), part->color}, each);
    }
  }
}

void Scenery::AddPiece(Piece piece, const Asset<Material>& material) {
  const Bounds box = piece.mesh->bounds().Transformed(piece.matrix);
  const ChunkKey key(math::FloorToInt(box.center.x / chunkSize),
                     math::FloorToInt(box.center.z / chunkSize), material.get());
  const auto [entry, isNew] = chunkIndices_.try_emplace(key, chunks_.size());
  if (isNew) chunks_.push_back({.material = material, .bounds = box});
  Chunk& chunk = chunks_[entry->second];
  chunk.bounds.Include(box);
  chunk.waiting.push_back(std::move(piece));
  if (!localBounds_) localBounds_ = box;
  localBounds_->Include(box);
}

Bounds Scenery::bounds() const {
  return localBounds_.value_or(Bounds()).Transformed(object()->localToWorld());
}

// The first pieces to be merged are laid out with every second one in front. Any that come after
// the chunk was first seen are shown near only.
void Scenery::Merge(Chunk& chunk) {
  const std::vector<Piece> pieces = std::exchange(chunk.waiting, {});
  Mesh& merged = *chunk.merged;
  const bool first = merged.indices.empty();
  // Merged meshes are the largest in a field, and growing them by doubling wastes a third.
  size_t corners = merged.positions.size();
  size_t indices = merged.indices.size();
  for (const Piece& piece : pieces) {
    corners += piece.mesh->positions.size();
    indices += piece.mesh->indices.size();
  }
  merged.positions.reserve(corners);
  merged.normals.reserve(corners);
  merged.colors.reserve(corners);
  merged.indices.reserve(indices);
  for (int parity : {0, 1}) {
    for (size_t i = parity; i < pieces.size(); i += 2) {
      merged.Append(*pieces[i].mesh, pieces[i].matrix, pieces[i].tint);
    }
    if (first && parity == 0) chunk.thinIndexCount = static_cast<uint32_t>(merged.indices.size());
  }
}

bool Scenery::Thinned(const Bounds& box, const View& view) const {
  if (thinFrom <= 0 || view.orthographic()) return false;
  const float lens = view.projection()(1, 1) * kTanOfThirty;
  return (box.center - view.position()).length() > thinFrom * lens;
}

void Scenery::Submit(DrawList& list) {
  const Mat4& matrix = object()->localToWorld();
  for (Chunk& chunk : chunks_) {
    const Bounds box = chunk.bounds.Transformed(matrix);
    if (!list.view().Sees(box)) continue;
    if (!chunk.waiting.empty()) Merge(chunk);
    const bool thinned = Thinned(box, list.view()) && chunk.thinIndexCount > 0;
    list.AddMesh({.mesh = chunk.merged.get(),
                  .matrix = matrix,
                  .bounds = box,
                  .indexCount = thinned ? chunk.thinIndexCount : 0,
                  .style = {.material = chunk.material},
                  .tint = color,
                  .layer = object()->layer(),
                  .sortingOrder = sortingOrder,
                  .still = true});
  }
}

}  // namespace engine
