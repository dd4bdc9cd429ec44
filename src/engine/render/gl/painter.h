#pragma once

#include <optional>

#include "engine/render/display.h"
#include "engine/render/environment.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/uploads.h"

namespace engine::gl {

// A shadow map as the shaders that receive it see it. Without a texture there is none.
struct ShadowLayer {
  GLuint texture = 0;
  std::optional<View> view;
};

// How one list is drawn into the surface that is bound.
struct Pass {
  Lighting lighting;
  // In the surface's pixels.
  Rect viewport;
  // From the pixels of clip rectangles to the surface's.
  Vec2 clipScale{1, 1};
  ShadowLayer stillShadows;
  ShadowLayer movingShadows;
  Asset<Shader> replacement;
};

// Turns draw lists into OpenGL calls.
class Painter {
 public:
  Painter();

  Uploads& uploads() { return uploads_; }
  const DrawStats& stats() const { return stats_; }
  void BeginPicture();

  // Sends the list's textures ahead, since painting one may itself draw.
  void Prepare(const DrawList& list);
  // Clears the depth inside `area`, and the colour if there is one.
  void Clear(const Rect& area, std::optional<Color> color);
  void Draw(const DrawList& list, const Pass& pass);
  // Passes a multisampled surface's image through a material. Unchanged if its shader is broken.
  void Filter(Surface& surface, const Material& material);

 private:
  void DrawItem(const DrawList::Item& item, const View& view, const Pass& pass);
  void SetState(const Shader& shader, const DrawList::Item& item, const Pass& pass);
  void SetProperties(const Program& program, const Material& material, GLuint mainTexture);
  void Issue(uint32_t firstIndex, size_t indexCount);

  Programs programs_;
  Uploads uploads_;
  Mesh screenTriangle_;
  DrawStats stats_;
  int passCount_ = 0;
  int unflushedTriangles_ = 0;
};

}  // namespace engine::gl
