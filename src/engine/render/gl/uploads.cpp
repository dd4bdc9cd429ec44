/*
 * Keeps the device's copies of meshes and textures in caches keyed by revision, and sends data
 * again when the number noted in a copy differs from the asset's. Meshes go through Bind, which
 * DrawFrom may follow; loose triangles share one layout that is refilled for each list. A texture
 * is asked for either through SharedOf, which packs small pictures onto common pages, or through
 * TextureOf, which gives it a handle of its own. DropExpired clears the caches and then counts the
 * pages' pictures afresh from the slots that are left.
 */
#include "engine/render/gl/uploads.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

// Pages of 512 by 512 texels, at most two of them, for pictures of up to 128 by 128.
constexpr int kPageSide = 512;
constexpr int kMostPages = 2;
// With its border the largest takes 130 texels a side, so a page has room for three by three of
// them.
constexpr int kLargestShared = 128;

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  // An index buffer's binding is recorded in the bound vertex array, so the right layout must be
  // bound before this.
  glBindBuffer(target, buffer);
  glBufferData(target, values.size() * sizeof(T), values.data(), usage);
}

void Point(Attribute attribute, int components, GLenum type, int stride = 0, size_t offset = 0) {
  glEnableVertexAttribArray(attribute);
  // Reads from the buffer now bound to GL_ARRAY_BUFFER, so that is bound first. Bytes are
  // normalised, which makes a colour's 255 read as 1; floats pass unchanged.
  glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, stride,
                        reinterpret_cast<const void*>(offset));
}

template <class T>
void Send(Attribute attribute, GLuint buffer, const std::vector<T>& values, int components,
          GLenum type, GLenum usage) {
  // With its array off, an attribute takes the constant value set in the constructor of Uploads,
  // or GL's default.
  if (values.empty()) return glDisableVertexAttribArray(attribute);
  Fill(GL_ARRAY_BUFFER, buffer, values, usage);
  Point(attribute, components, type);
}

bool WellFormed(const Mesh& mesh) {
  const size_t count = mesh.positions.size();
  const auto fits = [count](size_t size) { return size == 0 || size == count; };
  // An attribute is either absent or has one value for each position. With four positions, 3 is
  // the highest index that passes, so no draw reads past the buffers.
  return fits(mesh.normals.size()) && fits(mesh.colors.size()) && fits(mesh.uvs.size()) &&
         std::ranges::all_of(mesh.indices, [count](uint32_t index) { return index < count; });
}

// Alpha textures are widened too: software drivers sample four bytes fastest.
std::vector<uint8_t> Premultiplied(Texture& texture, Texture::Rows rows) {
  const size_t rowPixels = texture.width();
  const std::span<const uint8_t> source =
      texture.Pixels().subspan(rows.first * rowPixels * texture.bytesPerPixel(),
                               (rows.end - rows.first) * rowPixels * texture.bytesPerPixel());
  const size_t count = source.size() / texture.bytesPerPixel();
  const bool coloured = texture.format() == PixelFormat::Rgba;
  // Starts as zeros, which is already right for the clear pixels skipped below.
  std::vector<uint8_t> pixels(4 * count);
  for (size_t i = 0; i < count; ++i) {
    const int alpha = coloured ? source[4 * i + 3] : source[i];
    // Most pixels are opaque or clear, and those need no sums.
    if (alpha == 0) continue;
    if (alpha == 0xFF && coloured) {
      std::copy_n(&source[4 * i], 4, &pixels[4 * i]);
      continue;
    }
    for (size_t at = 4 * i; at < 4 * i + 3; ++at) {
      // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25728, then 25855, and 101 after
      // division, where plain division gives 100. An alpha texture becomes white multiplied by its
      // alpha.
      pixels[at] = coloured ? (source[at] * alpha + 127) / 255 : alpha;
    }
    pixels[4 * i + 3] = alpha;
  }
  return pixels;
}

void Send(Texture& texture, GLuint handle) {
  const std::vector<uint8_t> pixels = Premultiplied(texture, {0, texture.height()});
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.data());
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

// Only the rows that have changed, into a copy of the same size.
void SendRows(Texture& texture, GLuint handle, Texture::Rows rows) {
  const std::vector<uint8_t> pixels = Premultiplied(texture, rows);
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.width(), rows.end - rows.first, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.data());
  // The smaller levels are made from the first, so even a few changed rows make them stale.
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Uploads::Uploads() : white_(MakeAsset<Texture>(1, 1)), clear_(MakeAsset<Texture>(1, 1)) {
  std::ranges::fill(white_->EditPixels(), 0xFF);

  // The layout records the buffer and offsets given here, so SendLoose need only refill the same
  // buffers.
  glBindVertexArray(loose_.layout);
  glBindBuffer(GL_ARRAY_BUFFER, loose_.vertices);
  Point(kPosition, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
  Point(kUv, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
  Point(kColor, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));

  // What a mesh without normals or colours is drawn with.
  glVertexAttrib3f(kNormal, 0, 1, 0);
  // These constants belong to the context and not to a layout, so setting them once serves each
  // layout whose array is off.
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

bool Uploads::Bind(const Mesh& mesh) {
  MeshCopy& copy = meshes_[mesh.revision()];
  glBindVertexArray(copy.layout);
  const bool changed =
      std::exchange(copy.revision, mesh.revision().number()) != mesh.revision().number();
  // Both exchanges run on each call, so a change of revision also notes the deformations and the
  // next Bind does not send the positions twice.
  const bool deformed =
      std::exchange(copy.deformations, mesh.deformations()) != mesh.deformations();
  if (changed) {
    // Kept with the copy, so later calls return the same answer without checking or logging again
    // until the revision changes. A deformation is not checked, so it must keep the number of
    // positions.
    copy.usable = WellFormed(mesh);
    if (!copy.usable) Log::Error("a mesh's indices or attributes do not match its positions");
    std::vector<uint32_t> colors(mesh.colors.size());
    std::ranges::transform(mesh.colors, colors.begin(), &Color::packed);
    Send(kColor, copy.attributes[kColor], colors, 4, GL_UNSIGNED_BYTE, GL_STATIC_DRAW);
    Send(kUv, copy.attributes[kUv], mesh.uvs, 2, GL_FLOAT, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices, GL_STATIC_DRAW);
    // Fill has just bound these indices to the layout, so they are noted without another binding.
    copy.drawnFrom = copy.indices;
  } else {
    // Undoes an earlier DrawFrom that left other indices in the layout.
    DrawFrom(mesh, copy.indices);
  }
  if (changed || deformed) {
    const GLenum usage = changed ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Send(kPosition, copy.attributes[kPosition], mesh.positions, 3, GL_FLOAT, usage);
    Send(kNormal, copy.attributes[kNormal], mesh.normals, 3, GL_FLOAT, usage);
  }
  return copy.usable;
}

// The mesh's own layout must be bound when this is called, since the binding goes into whichever
// layout is current.
void Uploads::DrawFrom(const Mesh& mesh, GLuint indices) {
  MeshCopy& copy = meshes_[mesh.revision()];
  if (std::exchange(copy.drawnFrom, indices) != indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  }
}

void Uploads::SendLoose(const DrawList& list) { SendLoose(list, list.indices()); }

void Uploads::SendLoose(const DrawList& list, std::span<const uint32_t> indices) {
  SendLoose(list.vertices(), indices);
}

void Uploads::SendLoose(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
  // Nothing is bound in this case either: the layout of the last draw stays current.
  if (indices.empty()) return;
  // Must come before the index buffer is bound, or that would replace the indices of the mesh
  // bound last.
  BindLoose();
  glBindBuffer(GL_ARRAY_BUFFER, loose_.vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, loose_.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

GLuint Uploads::TextureOf(const Asset<Texture>& texture) {
  if (!texture) return TextureOf(white_);
  if (texture->isRenderTarget()) {
    const std::optional<Surface>& surface = SurfaceOf(*texture);
    return surface ? surface->texture() : TextureOf(clear_);
  }
  TextureCopy& copy = textures_[texture->revision()];
  if (copy.revision != texture->revision().number()) {
    // Painting it first may change its size.
    texture->Pixels();
    const Texture::Rows rows = texture->ChangedSince(copy.revision);
    // A revision above zero means the handle already has storage. If the size still fits, rows 10
    // to 14 send just four rows; otherwise the whole picture goes and sets the storage anew.
    if (copy.revision > 0 && copy.width == texture->width() && copy.height == texture->height()) {
      if (rows.end > rows.first) SendRows(*texture, copy.handle, rows);
    } else {
      Send(*texture, copy.handle);
    }
    copy.revision = texture->revision().number();
    copy.width = texture->width();
    copy.height = texture->height();
    // The device's copy is the one drawn from now on.
    texture->ReleasePixels();
  }
  return copy.handle;
}

std::optional<Uploads::Shared> Uploads::SharedOf(const Asset<Texture>& texture) {
  // A page has one level and wraps at its own edges, not at a picture's, so mipmaps and repeats
  // cannot work there.
  if (!texture || texture->isRenderTarget() || texture->mipmaps || texture->repeat) {
    return std::nullopt;
  }
  Slot& slot = slots_[texture->revision()];
  // A picture that is new or has changed is painted before it is measured, since an SVG picture
  // knows its size only then.
  if (slot.revision != texture->revision().number()) texture->Pixels();
  const int width = texture->width();
  const int height = texture->height();
  if (width > kLargestShared || height > kLargestShared) {
    if (slot.page) --slot.page->pictures;
    // Noting the revision keeps a large picture from being painted again on each call.
    slot = {.revision = texture->revision().number()};
    return std::nullopt;
  }
  if (!slot.page || slot.width != width || slot.height != height) {
    if (slot.page) --slot.page->pictures;
    // The -1 marks the picture as not yet sent. If no page has room it stays, and the next call
    // tries again.
    slot = {.width = width, .height = height, .revision = -1};
    slot.page = Room(width + 2, height + 2, slot.x, slot.y);
    if (!slot.page) return std::nullopt;
    ++slot.page->pictures;
    // Steps over the border, so that the slot's position is that of the picture itself.
    ++slot.x;
    ++slot.y;
  }
  if (slot.revision != texture->revision().number()) {
    // The picture with each edge once more around it.
    const std::vector<uint8_t> pixels = Premultiplied(*texture, {0, height});
    const int wide = width + 2;
    std::vector<uint8_t> bordered(4 * static_cast<size_t>(wide) * (height + 2));
    for (int y = 0; y < height + 2; ++y) {
      const int row = std::clamp(y - 1, 0, height - 1);
      for (int x = 0; x < wide; ++x) {
        // A picture 3 wide fills five columns from 0, 0, 1, 2, 2, so linear filtering at an edge
        // blends with the same colour and not with a neighbour.
        const int column = std::clamp(x - 1, 0, width - 1);
        std::memcpy(&bordered[4 * (static_cast<size_t>(y) * wide + x)],
                    &pixels[4 * (static_cast<size_t>(row) * width + column)], 4);
      }
    }
    glBindTexture(GL_TEXTURE_2D, slot.page->handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x - 1, slot.y - 1, wide, height + 2, GL_RGBA,
                    GL_UNSIGNED_BYTE, bordered.data());
    slot.revision = texture->revision().number();
    texture->ReleasePixels();
  }
  constexpr float kSide = kPageSide;
  // A picture 64 wide at x 1 gets scale 0.125 and offset 1/512, so coordinate 1 lands on 65/512,
  // its right edge.
  return Shared{.texture = slot.page->handle,
                .scale = Vec2(width / kSide, height / kSide),
                .offset = Vec2(slot.x / kSide, slot.y / kSide)};
}

Uploads::Page* Uploads::Room(int width, int height, int& x, int& y) {
  for (const std::unique_ptr<Page>& page : pages_) {
    if (page->along + width > kPageSide || height > page->shelfHeight) {
      // A new shelf above the last.
      if (page->shelf + page->shelfHeight + height > kPageSide) continue;
      // With 500 texels used along a shelf 34 high, a picture 34 wide would reach 534, so it
      // starts a shelf at 34. The rest of the old shelf is given up.
      page->shelf += page->shelfHeight;
      page->shelfHeight = height;
      page->along = 0;
    }
    x = page->along;
    y = page->shelf;
    page->along += width;
    return page.get();
  }
  if (std::ssize(pages_) >= kMostPages) return nullptr;
  auto page = std::make_unique<Page>();
  glBindTexture(GL_TEXTURE_2D, page->handle);
  // One level only. What lies between the pictures is never sampled, so it is left as the driver
  // gives it.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSide, kPageSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
  page->shelfHeight = height;
  pages_.push_back(std::move(page));
  // Goes round once more at most, since the new page is empty and a bordered picture is no larger
  // than 130.
  return Room(width, height, x, y);
}

void Uploads::DropExpired() {
  meshes_.DropExpired();
  textures_.DropExpired();
  targets_.DropExpired();
  // A page whose pictures are all gone is given back; the room of those gone from a page that
  // still holds some is used again only when all are.
  slots_.DropExpired();
  // Expired slots vanish without lowering their page's count, so it is taken again from those that
  // remain.
  for (const std::unique_ptr<Page>& page : pages_) page->pictures = 0;
  slots_.ForEach([](const Slot& slot) {
    if (slot.page) ++slot.page->pictures;
  });
  // Slots point straight at pages, so a page may go only when no slot counts towards it.
  std::erase_if(pages_, [](const std::unique_ptr<Page>& page) { return page->pictures == 0; });
}

}  // namespace engine::gl
