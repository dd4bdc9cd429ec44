/*
 * Creates the framebuffers that pictures, depth copies and shadow maps are drawn into, with
 * storage whose size is fixed at construction. Each constructor attaches its storage and leaves
 * its own framebuffer bound, and the copies change the bindings too. Nothing here puts the earlier
 * binding back, so callers bind their target again before drawing.
 */
#include "engine/render/gl/surface.h"

namespace engine::gl {
namespace {

void Allocate(GLuint texture, GLenum format, int width, int height) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Held by shared pointer, so the renderbuffer lives until the last surface that draws with it is
// gone.
std::shared_ptr<const RenderbufferHandle> DepthOf(int width, int height) {
  auto depth = std::make_shared<const RenderbufferHandle>();
  glBindRenderbuffer(GL_RENDERBUFFER, *depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  return depth;
}

void Use(GLuint framebuffer, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  // A scissor left on would clip clears and blits as well as draws.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Surface::Surface(int width, int height, bool depth)
    : Surface(width, height, depth ? DepthOf(width, height) : nullptr) {}

Surface::Surface(int width, int height, std::shared_ptr<const RenderbufferHandle> depth)
    : width_(width), height_(height), depth_(std::move(depth)) {
  Allocate(texture_, GL_RGBA8, width, height);
  // The attachments below go to whichever framebuffer is bound, so this comes first.
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (depth_) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              *depth_);
  }
}

Surface Surface::SharingDepth(const Surface& other) {
  return {other.width_, other.height_, other.depth_};
}

void Surface::Bind() const { Use(framebuffer_, width_, height_); }

void Surface::CopyTo(const Surface& other, bool depth) const {
  other.Bind();
  // Bind has set both the reading and the drawing side to the other surface; this moves only the
  // reading side back, so the order matters.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  const GLbitfield planes =
      GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0);
  // Nearest is the one filter GL accepts when depth or stencil is among the planes.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, planes, GL_NEAREST);
}

void Surface::CopyTo(const Surface& other, std::span<const Rect> picture,
                     std::span<const Rect> depth) const {
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // The blit takes corners, not sizes: an area at x 10 with width 20 copies columns 10 to 29.
  const auto copy = [](std::span<const Rect> areas, GLbitfield planes) {
    for (const Rect& area : areas) {
      const auto x = static_cast<GLint>(area.x);
      const auto y = static_cast<GLint>(area.y);
      const auto xMax = static_cast<GLint>(area.xMax());
      const auto yMax = static_cast<GLint>(area.yMax());
      glBlitFramebuffer(x, y, xMax, yMax, x, y, xMax, yMax, planes, GL_NEAREST);
    }
  };
  copy(picture, GL_COLOR_BUFFER_BIT);
  copy(depth, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

DepthCopy::DepthCopy(int width, int height) : width_(width), height_(height) {
  // The same format as a surface's depth, which a copy needs.
  Allocate(texture_, GL_DEPTH24_STENCIL8, width, height);
  // Replaces the linear filter from Allocate, so that a read gives one pixel's depth and not a
  // blend across an edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

void DepthCopy::CopyFrom(const Surface& surface) const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer());
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_,
                    GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int size) : size_(size) {
  Allocate(texture_, GL_DEPTH_COMPONENT16, size, size);
  // A shadow sampler then gets the outcome of comparing its reference with the stored depth, not
  // the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  // Clearing depth obeys the depth mask. The viewport, unlike in Surface::Bind, is left to the
  // caller.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
