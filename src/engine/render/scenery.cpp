#include "engine/render/scenery.h"

#include <span>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// The tangent of half of 60 degrees.
constexpr float kTanOfThirty = 0.57735f;
// Pieces of a chunk are ordered by the cell of this share of its side that they stand in, so that
// a view's edge cuts it into few runs.
constexpr int kCellsAcross = 8;
// A draw costs about as much as this many triangles: hidden pieces smaller than that are drawn
// with their neighbours rather than splitting the draw.
constexpr uint32_t kIndicesWorthADraw = 3 * 32;
// A piece of more than twice this many triangles, such as a tile of the ground, is cut into parts
// of so many; a view's edge often crosses it, and leaves half of it out of sight.
constexpr uint32_t kTrianglesPerPart = 16;

// Interleaves the bits of the two cell numbers, so that cells close in the order lie close.
uint32_t CellOrder(uint32_t x, uint32_t z) {
  uint32_t order = 0;
  for (uint32_t bit = 0; bit < 16; ++bit) {
    order |= ((x >> bit) & 1U) << (2 * bit) | ((z >> bit) & 1U) << (2 * bit + 1);
  }
  return order;
}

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

// The first pieces to be merged are laid out with every second one in front, each half by where
// the pieces stand. Any that come after the chunk was first seen are shown near only.
void Scenery::Merge(Chunk& chunk) const {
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
  const Vec3 corner = chunk.bounds.min();
  const float cell = math::Max(chunkSize / kCellsAcross, math::kEpsilon);
  const auto along = [&](float offset) {
    return static_cast<uint32_t>(math::Clamp(math::FloorToInt(offset / cell), 0, 0xFFFF));
  };
  std::vector<Bounds> boxes;
  std::vector<uint32_t> cells;
  for (const Piece& piece : pieces) {
    const Bounds& box = boxes.emplace_back(piece.mesh->bounds().Transformed(piece.matrix));
    cells.push_back(CellOrder(along(box.center.x - corner.x), along(box.center.z - corner.z)));
  }
  chunk.spans.reserve(chunk.spans.size() + pieces.size());
  for (size_t parity : {0, 1}) {
    std::vector<size_t> order;
    for (size_t i = parity; i < pieces.size(); i += 2) order.push_back(i);
    std::ranges::stable_sort(order, {}, [&](size_t i) { return cells[i]; });
    for (const size_t i : order) {
      const auto start = static_cast<uint32_t>(merged.indices.size());
      merged.Append(*pieces[i].mesh, pieces[i].matrix, pieces[i].tint);
      AddSpan(chunk, boxes[i], start);
    }
    if (first && parity == 0) chunk.thinIndexCount = static_cast<uint32_t>(merged.indices.size());
  }
}

void Scenery::AddSpan(Chunk& chunk, const Bounds& box, uint32_t firstIndex) {
  const Mesh& merged = *chunk.merged;
  const auto end = static_cast<uint32_t>(merged.indices.size());
  Span& span =
      chunk.spans.emplace_back(Span{.bounds = box,
                                    .firstIndex = firstIndex,
                                    .indexCount = end - firstIndex,
                                    .firstPart = static_cast<uint32_t>(chunk.parts.size())});
  constexpr uint32_t kPart = 3 * kTrianglesPerPart;
  if (span.indexCount <= 2 * kPart) return;
  for (uint32_t first = firstIndex; first < end; first += kPart) {
    const uint32_t count = math::Min(kPart, end - first);
    Bounds part(merged.positions[merged.indices[first]], Vec3());
    for (uint32_t i = first; i < first + count; ++i) {
      part.Include(merged.positions[merged.indices[i]]);
    }
    chunk.parts.push_back({.bounds = part, .firstIndex = first, .indexCount = count});
  }
  span.partCount = static_cast<uint32_t>(chunk.parts.size()) - span.firstPart;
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
    DrawList::Item item{.mesh = chunk.merged.get(),
                        .matrix = matrix,
                        .bounds = box,
                        .indexCount = thinned ? chunk.thinIndexCount : 0,
                        .style = {.material = chunk.material},
                        .tint = color,
                        .layer = object()->layer(),
                        .sortingOrder = sortingOrder,
                        .still = true,
                        .thinsOut = thinFrom > 0 && chunk.thinIndexCount > 0};
    if (list.view().Holds(box)) {
      list.AddMesh(std::move(item));
    } else {
      const auto drawn =
          thinned ? chunk.thinIndexCount : static_cast<uint32_t>(chunk.merged->indices.size());
      SubmitInView(chunk, drawn, std::move(item), list);
    }
  }
}

// A chunk that the view's edge crosses: the runs of pieces in sight, and of the parts in sight of
// large pieces that the edge crosses too, with small hidden ones between them drawn along.
void Scenery::SubmitInView(const Chunk& chunk, uint32_t indexCount, DrawList::Item item,
                           DrawList& list) const {
  const Mat4& matrix = object()->localToWorld();
  const View& view = list.view();
  uint32_t start = 0;
  uint32_t end = 0;
  const auto flush = [&] {
    if (end == start) return;
    DrawList::Item run = item;
    run.firstIndex = start;
    run.indexCount = end - start;
    list.AddMesh(std::move(run));
  };
  const auto take = [&](const Span& span) {
    if (end == start || span.firstIndex - end > kIndicesWorthADraw) {
      flush();
      start = span.firstIndex;
    }
    end = math::Min(span.firstIndex + span.indexCount, indexCount);
  };
  for (const Span& span : chunk.spans) {
    if (span.firstIndex >= indexCount) break;
    const Bounds box = span.bounds.Transformed(matrix);
    if (!view.Sees(box)) continue;
    if (span.partCount == 0 || view.Holds(box)) {
      take(span);
      continue;
    }
    for (const Span& part : std::span(chunk.parts).subspan(span.firstPart, span.partCount)) {
      if (view.Sees(part.bounds.Transformed(matrix))) take(part);
    }
  }
  flush();
}

}  // namespace engine
