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

void AttachDepth(GLuint depth) {
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
}

}  // namespace

Surface::Surface(int width, int height, int samples) : width_(width), height_(height) {
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8,
                                   width, height);
  if (samples > 1) {
    multisampled_.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, multisampled_->color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              multisampled_->color);
    AttachDepth(depth_);
  }
  image_ = MakeImage();
}

Surface::Image Surface::MakeImage() const {
  Image image;
  Allocate(image.texture, GL_RGBA8, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
  if (!multisampled_) AttachDepth(depth_);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  return image;
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER,
                    multisampled_ ? multisampled_->framebuffer : image_.framebuffer);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
}

void Surface::Resolve() const {
  glDisable(GL_SCISSOR_TEST);
  if (multisampled_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, image_.framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, image_.framebuffer);
}

GLuint Surface::TakeImage() {
  Resolve();
  if (multisampled_) return image_.texture;
  if (!spare_) spare_ = MakeImage();
  std::swap(image_, *spare_);
  return spare_->texture;
}

ShadowMap::ShadowMap(int size) : size_(size) {
  Allocate(texture_, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
