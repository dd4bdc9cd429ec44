#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>
#include <utility>

#include "engine/render/revision.h"

namespace engine::gl {

// Owns one OpenGL object of a kind that is made and deleted in lists.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Generate(1, &id_); }
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Handle() { Delete(1, &id_); }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

// What the device keeps for each asset of one kind, for as long as that asset lives.
template <class T>
class AssetCache {
 public:
  T& operator[](const Revision& asset) {
    const auto [entry, isNew] = entries_.try_emplace(asset.identity());
    if (isNew) entry->second.asset = asset.watch();
    return entry->second.value;
  }
  void DropExpired() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.asset.expired(); });
  }
  template <class F>
  void ForEach(F each) const {
    for (const auto& [identity, entry] : entries_) each(entry.value);
  }

 private:
  struct Entry {
    std::weak_ptr<const void> asset;
    T value;
  };

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace engine::gl
