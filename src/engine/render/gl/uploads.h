#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/handles.h"
#include "engine/render/gl/surface.h"

namespace engine::gl {

// The places that content/shaders/common.glsl gives the vertex inputs.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kAttributeCount };

// The device's copies of meshes and textures, made on first use and kept up to date.
class Uploads {
 public:
  Uploads();

  // Makes the mesh the source of the next draws. False if it is malformed, which is logged once.
  bool Bind(const Mesh& mesh);
  // Draws the bound mesh from other indices, until it is drawn from these or bound again. A
  // software driver sets a layout whose indices changed up anew, so they are changed only when
  // they must be.
  void DrawFrom(const Mesh& mesh, GLuint indices);
  // Sends a list's loose triangles, which BindLoose then makes the source: its own indices, or
  // the same in another order.
  void SendLoose(const DrawList& list);
  void SendLoose(const DrawList& list, std::span<const uint32_t> indices);
  void SendLoose(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
  void BindLoose() const { glBindVertexArray(loose_.layout); }

  // With premultiplied alpha. None gives white. A painted texture lets its own pixels go once sent.
  GLuint TextureOf(const Asset<Texture>& texture);
  // Where a small picture lies on one of the pages that small pictures share, so that drawing
  // one after another needs no switch of textures, which costs a software driver about as much
  // as a draw. A texture coordinate goes to `scale` times it plus `offset` there. None for a
  // picture that does not share a page, which TextureOf then holds.
  struct Shared {
    GLuint texture = 0;
    Vec2 scale;
    Vec2 offset;
  };
  std::optional<Shared> SharedOf(const Asset<Texture>& texture);
  // Where a camera draws that render target, once it has.
  std::optional<Surface>& SurfaceOf(const Texture& target) { return targets_[target.revision()]; }

  void DropExpired();

 private:
  struct MeshCopy {
    VertexArrayHandle layout;
    BufferHandle attributes[kAttributeCount];
    BufferHandle indices;
    // Those that the layout draws from.
    GLuint drawnFrom = 0;
    int revision = 0;
    int deformations = 0;
    bool usable = false;
  };
  struct TextureCopy {
    TextureHandle handle;
    int revision = 0;
    int width = 0;
    int height = 0;
  };
  // A page of small pictures, filled shelf by shelf from the bottom, each picture with a border of
  // its own edge so that it is sampled as if alone.
  struct Page {
    TextureHandle handle;
    int shelf = 0;
    int shelfHeight = 0;
    int along = 0;
    int pictures = 0;
  };
  struct Slot {
    Page* page = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int revision = 0;
  };
  Page* Room(int width, int height, int& x, int& y);

  struct LooseCopy {
    VertexArrayHandle layout;
    BufferHandle vertices;
    BufferHandle indices;
  };

  AssetCache<MeshCopy> meshes_;
  AssetCache<TextureCopy> textures_;
  AssetCache<std::optional<Surface>> targets_;
  std::vector<std::unique_ptr<Page>> pages_;
  AssetCache<Slot> slots_;
  LooseCopy loose_;
  Asset<Texture> white_;
  Asset<Texture> clear_;
};

}  // namespace engine::gl
