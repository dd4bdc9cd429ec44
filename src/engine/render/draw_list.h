#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/layers.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Renderer;

// A corner of a loose triangle, in the world.
struct BatchVertex {
  Vec3 position;
  Vec2 uv;
  // Color::packed().
  uint32_t color = 0xFFFFFFFF;
};

// How loose triangles look. Neighbours in a group with equal styles share a draw call.
struct BatchStyle {
  // None draws the material's main texture, or plain colour.
  Asset<Texture> texture;
  // None is the material "interface": unlit, alpha-blended and two-sided. There are also
  // "interface_additive" and "interface_gray".
  Asset<Material> material;
  // In screen pixels.
  std::optional<Rect> clip;

  bool operator==(const BatchStyle&) const = default;
};

// What one camera, or the overlay, shows in one picture. It knows nothing of the graphics device.
//
// Opaque meshes are drawn first. Then come groups and see-through meshes, by sorting order and
// from far to near. The overlay lies over all cameras and sees the world with one unit to a screen
// pixel, from (0, 0) to (640, 1136).
class DrawList {
 public:
  // Adds things that are not renderers, such as canvases. See REGISTER_DRAW_SOURCE.
  using Source = void (*)(DrawList& list);

  // A mesh, or else a run of the list's loose triangles.
  struct Item {
    const Mesh* mesh = nullptr;
    Mat4 matrix;
    Bounds bounds;
    // Of a mesh, 0 draws all its triangles, and more draws only the first so many indices.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    BatchStyle style;
    Color tint;
    int layer = 0;
    int sortingOrder = 0;
    int queue = 0;
    float distance = 0;
    bool opaque = false;
    bool depthTested = true;
    // Drawn the same in every picture for as long as it, its material and the view stay as they
    // are: merged scenery and the sky. A still camera keeps these drawn from one picture to the
    // next.
    bool still = false;
    // Drawn with fewer of its triangles through a wider lens.
    bool thinsOut = false;
  };

  static bool RegisterSource(Source source);
  // Counts the pictures that were begun, so that work for several cameras can be done once.
  static int picture();
  static void BeginPicture();

  explicit DrawList(const View& view, Ref<Camera> camera = {}, float pixelScale = 1);

  const View& view() const { return view_; }
  // Empty for the overlay.
  const Ref<Camera>& camera() const { return camera_; }
  // The window's pixels to one screen pixel.
  float pixelScale() const { return pixelScale_; }

  // What is added until EndGroup is drawn in the order given. Without the depth test it lies over
  // all that was drawn before.
  void BeginGroup(int sortingOrder, Vec3 position, bool depthTested = true);
  void EndGroup();
  // These three belong in a group. The indices count from the first of `vertices`.
  void AddTriangles(const BatchStyle& style, std::span<const BatchVertex> vertices,
                    std::span<const uint32_t> indices);
  // The corners run round the quad, either way.
  void AddQuad(const BatchStyle& style, const std::array<BatchVertex, 4>& corners);
  // Draws an enabled model or particle system at this point of the group, and not on its own.
  void Embed(Renderer& renderer, std::optional<Rect> clip = {}, float alpha = 1);

  // The mesh must last until the picture is drawn.
  void AddMesh(Item item);

  void CollectSources();
  // Asks the renderers on those layers that are in sight.
  void CollectRenderers(LayerMask layers);
  // Asks only those that cast the shadows of scenery, whatever their layer.
  void CollectStillCasters();
  // Puts the items in drawing order.
  void Sort();

  const std::vector<Item>& items() const { return items_; }
  const std::vector<BatchVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  struct Group {
    int sortingOrder = 0;
    float distance = 0;
    bool depthTested = true;
    size_t firstItem = 0;
  };
  struct Embedding {
    std::optional<Rect> clip;
    float alpha = 1;
  };

  void PlaceInGroup(Item& item) const;
  // The item that the next loose triangles of that style extend.
  Item& RunFor(const BatchStyle& style);

  View view_;
  Ref<Camera> camera_;
  float pixelScale_;
  std::vector<Item> items_;
  std::vector<BatchVertex> vertices_;
  std::vector<uint32_t> indices_;
  Group group_;
  int groupDepth_ = 0;
  Embedding embedding_;
  Asset<Material> interfaceMaterial_ = Material::Named("interface");
};

}  // namespace engine

// At file scope: `REGISTER_DRAW_SOURCE(SubmitCanvases);`. The function is called for the overlay
// and for each camera of every picture.
#define REGISTER_DRAW_SOURCE(function)                                              \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kDrawSource, __COUNTER__) = \
      ::engine::DrawList::RegisterSource(function)
