#pragma once

#include <optional>

#include "engine/render/gl/handles.h"

namespace engine::gl {

// An image to draw into, with depth and stencil.
class Surface {
 public:
  // With more than one sample, edges are smoothed as they are drawn.
  Surface(int width, int height, int samples);

  int width() const { return width_; }
  int height() const { return height_; }

  // Makes all of it the place to draw.
  void Bind() const;
  // Brings the texture up to date and makes it the place to read from.
  void Resolve() const;
  GLuint texture() const { return image_.texture; }
  GLuint resolved() const { return image_.framebuffer; }
  // For passing the image through a filter: answers a texture of what was drawn so far, which stays
  // as it is while the surface is painted over. The depth is kept.
  GLuint TakeImage();

 private:
  struct Image {
    TextureHandle texture;
    FramebufferHandle framebuffer;
  };
  struct Multisampled {
    RenderbufferHandle color;
    FramebufferHandle framebuffer;
  };

  Image MakeImage() const;

  int width_;
  int height_;
  RenderbufferHandle depth_;
  std::optional<Multisampled> multisampled_;
  Image image_;
  std::optional<Image> spare_;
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
