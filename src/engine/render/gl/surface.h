#pragma once

#include <optional>

#include "engine/render/gl/handles.h"

namespace engine::gl {

// An image to draw into, with depth and stencil. With several samples to a pixel, which smooths
// edges, what is drawn reaches the texture only when it is resolved.
class Surface {
 public:
  Surface(int width, int height, int samples);

  int width() const { return width_; }
  int height() const { return height_; }
  bool smooth() const { return samples_.has_value(); }
  GLuint texture() const { return texture_; }
  GLuint resolved() const { return resolved_; }

  // Makes it the place to draw.
  void Bind() const;
  void Resolve() const;
  // Makes the texture itself the place to draw and to read. Beside samples, it has no depth.
  void BindResolved() const;

 private:
  struct Samples {
    RenderbufferHandle color;
    FramebufferHandle framebuffer;
  };

  int width_;
  int height_;
  TextureHandle texture_;
  RenderbufferHandle depth_;
  FramebufferHandle resolved_;
  std::optional<Samples> samples_;
};

// The depth of things as the sun sees them.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  int size() const { return size_; }
  GLuint texture() const { return texture_; }
  // Clears it and makes it the place to draw.
  void Begin() const;

 private:
  int size_;
  TextureHandle texture_;
  FramebufferHandle framebuffer_;
};

}  // namespace engine::gl
