#include "engine/render/scenery.h"

#include "engine/render/draw_list.h"

namespace engine {

REGISTER_COMPONENT(Scenery);

void Scenery::Describe(Type<Scenery>& type) {
  type.Extends<Renderer>()
      .Field("chunkSize", &Scenery::chunkSize)
      .Field("castShadows", &Scenery::castShadows);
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

void Scenery::Submit(DrawList& list) {
  const Mat4& matrix = object()->localToWorld();
  for (Chunk& chunk : chunks_) {
    const Bounds box = chunk.bounds.Transformed(matrix);
    if (!list.view().Sees(box)) continue;
    for (const Piece& piece : std::exchange(chunk.waiting, {})) {
      chunk.merged->Append(*piece.mesh, piece.matrix, piece.tint);
    }
    list.AddMesh({.mesh = chunk.merged.get(),
                  .matrix = matrix,
                  .bounds = box,
                  .style = {.material = chunk.material},
                  .tint = color,
                  .layer = object()->layer(),
                  .sortingOrder = sortingOrder});
  }
}

}  // namespace engine
