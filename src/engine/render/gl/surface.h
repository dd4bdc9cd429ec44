#pragma once

#include <memory>
#include <span>

#include "engine/math/rect.h"
#include "engine/render/gl/handles.h"

namespace engine::gl {

// An image to draw into, with depth and stencil unless told otherwise, that can be read as a
// texture.
class Surface {
 public:
  Surface(int width, int height, bool depth = true);
  // One of the same size that draws with the other's depth and stencil, for pictures drawn in turns
  // whose depth is of no use once each is drawn.
  static Surface SharingDepth(const Surface& other);

  int width() const { return width_; }
  int height() const { return height_; }
  GLuint texture() const { return texture_; }
  GLuint framebuffer() const { return framebuffer_; }

  // Makes it the place to draw.
  void Bind() const;
  // Copies its picture into another surface of the same size, and its depth and stencil too if
  // asked and both have them.
  void CopyTo(const Surface& other, bool depth = false) const;
  // The same, only inside those areas, in whole pixels: the picture in some, and its depth and
  // stencil in others.
  void CopyTo(const Surface& other, std::span<const Rect> picture,
              std::span<const Rect> depth) const;

 private:
  Surface(int width, int height, std::shared_ptr<const RenderbufferHandle> depth);

  int width_;
  int height_;
  TextureHandle texture_;
  std::shared_ptr<const RenderbufferHandle> depth_;
  FramebufferHandle framebuffer_;
};

// The depth of a picture, copied out for the image effects that read it.
class DepthCopy {
 public:
  DepthCopy(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  GLuint texture() const { return texture_; }
  // From a surface of the same size.
  void CopyFrom(const Surface& surface) const;

 private:
  int width_;
  int height_;
  TextureHandle texture_;
  FramebufferHandle framebuffer_;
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
