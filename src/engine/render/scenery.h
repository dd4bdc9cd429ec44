#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace engine {

// Many things that never move, drawn as a few large meshes. It takes the pieces that were added and
// the mesh renderers below it on its own layer, and merges them by material into square chunks,
// each when it first comes into sight.
class Scenery : public Renderer {
 public:
  static void Describe(Type<Scenery>& type);

  // A piece without an object of its own, placed in this object's space.
  void Add(Asset<Mesh> mesh, const Mat4& matrix, Color tint = {});

  Bounds bounds() const override;
  void Submit(DrawList& list) override;
  bool castsStillShadow() const override { return castShadows; }

  float chunkSize = 16;
  bool castShadows = true;
  // Beyond this distance, as it looks through a lens of 60 degrees, a chunk shows every second
  // piece: small things that only add texture far away. 0 keeps them all.
  float thinFrom = 0;

 private:
  struct Piece {
    Asset<Mesh> mesh;
    Mat4 matrix;
    Color tint;
  };
  // Where one piece lies in a merged mesh. A large piece also has parts, runs of its triangles
  // in their order, so that a view's edge that crosses it leaves out those beyond.
  struct Span {
    Bounds bounds;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // In the chunk's `parts`.
    uint32_t firstPart = 0;
    uint32_t partCount = 0;
  };
  struct Chunk {
    std::vector<Piece> waiting;
    Asset<Material> material;
    Bounds bounds;
    Asset<Mesh> merged = MakeAsset<Mesh>();
    // The pieces that stay when it is thinned come first in the merged mesh.
    uint32_t thinIndexCount = 0;
    // In the merged mesh's order, neighbours mostly next to each other.
    std::vector<Span> spans;
    std::vector<Span> parts;
  };
  using ChunkKey = std::tuple<int, int, const Material*>;

  void Start() override;
  void AddPiece(Piece piece, const Asset<Material>& material);
  void Merge(Chunk& chunk) const;
  // Adds the piece that was just merged, from that index on.
  static void AddSpan(Chunk& chunk, const Bounds& box, uint32_t firstIndex);
  // Adds the chunk's pieces that the view sees, in as few draws as are worth making.
  void SubmitInView(const Chunk& chunk, uint32_t indexCount, DrawList::Item item,
                    DrawList& list) const;
  bool Thinned(const Bounds& box, const View& view) const;

  std::vector<Chunk> chunks_;
  std::map<ChunkKey, size_t> chunkIndices_;
  std::optional<Bounds> localBounds_;
};

}  // namespace engine
