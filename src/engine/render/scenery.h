#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"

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

 private:
  struct Piece {
    Asset<Mesh> mesh;
    Mat4 matrix;
    Color tint;
  };
  struct Chunk {
    std::vector<Piece> waiting;
    Asset<Material> material;
    Bounds bounds;
    Asset<Mesh> merged = MakeAsset<Mesh>();
  };
  using ChunkKey = std::tuple<int, int, const Material*>;

  void Start() override;
  void AddPiece(Piece piece, const Asset<Material>& material);

  std::vector<Chunk> chunks_;
  std::map<ChunkKey, size_t> chunkIndices_;
  std::optional<Bounds> localBounds_;
};

}  // namespace engine
