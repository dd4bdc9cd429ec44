#include "engine/render/display.h"

#include <malloc.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/render/gl/compositor.h"
#include "engine/render/gl/context.h"
#include "engine/render/paint_ahead.h"

namespace engine {
namespace {

constexpr Color kSurround = Color::Hex(0x0B140D);
// A picture drawn apart is drawn through a surface of at most this many pixels, whose colour and
// depth the driver holds for as long as it draws.
constexpr int kLargestBandPixels = 1 << 20;
// In pixels: the surface that pictures drawn apart share, at most.
constexpr int64_t kLargestKeptApart = 1 << 19;

struct Device {
  std::optional<gl::OffscreenContext> ownContext;
  std::optional<gl::Compositor> compositor;
  // Without a window, the picture goes where a window's buffer would be.
  std::optional<gl::Surface> standIn;
  // What DrawApart draws into, kept while pictures are drawn apart from one frame to the next.
  std::optional<gl::Surface> apart;
  bool apartUsed = false;
  int windowWidth = 0;
  int windowHeight = 0;
  bool hurried = false;
  // Named for every compositor from now on.
  std::optional<Smoother> smoother;
  bool overlaps = true;
};

// Never destroyed: at the program's exit, the driver may be gone before this would be.
Device& device = *new Device;

gl::Compositor& Open() {
  if (!device.compositor) {
    device.ownContext.emplace();
    Display::UseCurrentContext();
  }
  return *device.compositor;
}

// Four bytes a pixel of the framebuffer that is bound for reading.
Snapshot Read(int width, int height) {
  Snapshot snapshot{width, height};
  snapshot.pixels.resize(size_t{4} * snapshot.width * snapshot.height);
  glReadPixels(0, 0, snapshot.width, snapshot.height, GL_RGBA, GL_UNSIGNED_BYTE,
               snapshot.pixels.data());
  return snapshot;
}

Snapshot Read(const gl::Surface& surface) {
  surface.Bind();
  return Read(surface.width(), surface.height());
}

// The window's own buffer, or the surface that stands in for it.
GLuint WindowFramebuffer() { return device.standIn ? device.standIn->framebuffer() : 0; }

}  // namespace

void Snapshot::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  stbi_flip_vertically_on_write(true);
  const bool encoded = stbi_write_png_to_func(write, &out, width, height, 4, pixels.data(), 0);
  out.close();
  if (!encoded || !out) throw std::runtime_error("cannot write " + file.string());
}

Color Snapshot::At(int x, int y) const {
  const size_t at = 4 * (static_cast<size_t>(y) * width + x);
  return Color::Bytes(pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3));
}

void Snapshot::Flatten(Color backdrop) {
  for (int i = 0; i < width * height; ++i) {
    const Color pixel = At(i % width, i / width);
    const uint32_t flat = Lerp(backdrop, pixel, pixel.a).WithAlpha(1).packed();
    std::memcpy(&pixels[4 * i], &flat, sizeof flat);
  }
}

Rect Display::PictureArea(int width, int height) {
  const Vec2 window(width, height);
  const Vec2 scales = window / Screen::size();
  const Vec2 exact = Screen::size() * math::Min(scales.x, scales.y);
  Vec2 size = Max(Vec2(math::Round(exact.x), math::Round(exact.y)), Vec2::One());
  // A window of nearly the right shape is filled, rather than left with a sliver of border.
  if (math::Max(window.x - size.x, window.y - size.y) <= 2) size = window;
  return {Vec2(std::floor((width - size.x) / 2), std::floor((height - size.y) / 2)), size};
}

void Display::DrawFrame(int width, int height, Vec2 largest) {
  const Rect area = PictureArea(width, height);
  Rect picture = area;
  if (largest.x >= 1 && largest.y >= 1 && (area.width > largest.x || area.height > largest.y)) {
    picture = PictureArea(math::RoundToInt(math::Min(largest.x, area.width)),
                          math::RoundToInt(math::Min(largest.y, area.height)));
  }
  gl::Compositor& compositor = Open();
  if (device.ownContext &&
      (!device.standIn || device.standIn->width() != width || device.standIn->height() != height)) {
    device.standIn.emplace(width, height, /*depth=*/false);
  }
  device.windowWidth = width;
  device.windowHeight = height;
  if (!std::exchange(device.apartUsed, false)) device.apart.reset();
  if (std::exchange(device.hurried, false)) compositor.Hurry();
  // A part of a picture that a screen will show soon.
  PaintAhead::PaintNext();
  compositor.DrawPicture(math::RoundToInt(picture.width), math::RoundToInt(picture.height),
                         {.framebuffer = WindowFramebuffer(),
                          .width = width,
                          .height = height,
                          .area = area,
                          .surround = kSurround});
  PaintAhead::FrameDrawn();
}

void Display::Hurry() { device.hurried = true; }

std::optional<Smoother> Display::smoother() {
  return isOpen() ? Open().smoother() : device.smoother;
}

bool Display::choosingSmoother() { return isOpen() && Open().choosingSmoother(); }

bool Display::ShowDrawn() { return isOpen() && Open().ShowDrawn(); }

void Display::OverlapPictures(bool on) {
  device.overlaps = on;
  if (device.compositor) device.compositor->OverlapPictures(on);
}

void Display::Finish() {
  if (isOpen()) glFinish();
}

void Display::AwaitHidden() {
  if (isOpen()) Open().painter().AwaitHidden();
}

Snapshot Display::Capture() {
  if (!isOpen() || !Open().picture()) throw std::runtime_error("nothing has been drawn yet");
  Open().ShowDrawn();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, WindowFramebuffer());
  Snapshot snapshot = Read(device.windowWidth, device.windowHeight);
  for (size_t alpha = 3; alpha < snapshot.pixels.size(); alpha += 4) snapshot.pixels[alpha] = 0xFF;
  return snapshot;
}

DrawStats Display::stats() { return isOpen() ? Open().painter().stats() : DrawStats(); }

void Display::TimePasses(bool on) { Open().painter().TimePasses(on); }

void Display::UseSmoother(std::optional<Smoother> smoother) {
  device.smoother = smoother;
  if (device.compositor) device.compositor->UseSmoother(smoother);
}

Snapshot Display::DrawApart(const DrawList& list, const Lighting& lighting, int width, int height,
                            int firstRow, int rows) {
  const int end = rows < 0 ? height : math::Min(firstRow + rows, height);
  gl::Painter& painter = Open().painter();
  painter.Prepare(list);
  // A large picture is drawn a band of rows at a time, each through a viewport that lies over the
  // whole of it, so that a band holds the pixels that the whole would, but for a rare edge pixel
  // that rounds the other way. Items clipped to a screen rectangle are drawn whole.
  const bool clipped = std::ranges::any_of(
      list.items(), [](const DrawList::Item& item) { return item.style.clip.has_value(); });
  const int bandHeight =
      clipped ? height : math::Clamp(kLargestBandPixels / math::Max(width, 1), 1, height);
  // A kept surface a little larger serves, and making one costs more than clearing it.
  const gl::Surface* kept = device.apart ? &*device.apart : nullptr;
  if (!kept || kept->width() < width || kept->height() < bandHeight) {
    const int keptWidth = std::max(width, kept ? kept->width() : 0);
    const int keptHeight = std::max(bandHeight, kept ? kept->height() : 0);
    device.apart.reset();
    kept = int64_t{keptWidth} * keptHeight <= kLargestKeptApart
               ? &device.apart.emplace(keptWidth, keptHeight)
               : nullptr;
  }
  std::optional<gl::Surface> alone;
  const gl::Surface& surface = kept ? *kept : alone.emplace(width, bandHeight);
  device.apartUsed = true;
  Snapshot snapshot{width, math::Max(end - firstRow, 0)};
  snapshot.pixels.resize(size_t{4} * width * snapshot.height);
  // Only some of a band's rows are drawn cut to them, which leaves their pixels as they are.
  for (int bottom = firstRow - firstRow % bandHeight; bottom < end; bottom += bandHeight) {
    const int low = math::Max(bottom, firstRow);
    const int high = math::Min(bottom + bandHeight, end);
    const Rect rows(0, static_cast<float>(low - bottom), width, static_cast<float>(high - low));
    const bool whole = low == bottom && high == math::Min(bottom + bandHeight, height);
    surface.Bind();
    painter.Clear(whole ? Rect(0, 0, width, bandHeight) : rows, Color::Clear());
    painter.Draw(list, {.lighting = lighting,
                        .viewport = Rect(0, -bottom, width, height),
                        .within = whole ? std::span<const Rect>() : std::span(&rows, 1)});
    surface.Bind();
    glReadPixels(0, low - bottom, width, high - low, GL_RGBA, GL_UNSIGNED_BYTE,
                 &snapshot.pixels[size_t{4} * width * (low - firstRow)]);
  }
  for (size_t at = 0; at < snapshot.pixels.size(); at += 4) {
    uint8_t* pixel = &snapshot.pixels[at];
    if (pixel[3] == 0 || pixel[3] == 0xFF) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = math::Min(pixel[i] * 0xFF / pixel[3], 0xFF);
  }
  return snapshot;
}

Snapshot Display::DrawCamera(const Ref<Camera>& camera, int width, int height) {
  gl::Compositor& compositor = Open();
  const gl::Surface surface(width, height);
  compositor.DrawApart(camera, surface);
  return Read(surface);
}

void Display::DrawMeshNow(const Mesh& mesh, const Asset<Material>& material, const Mat4& matrix) {
  if (!isOpen() || !Open().picture() || !material) return;
  const Ref<Camera> camera = Camera::main();
  DrawList list(camera ? camera->view() : View::Overlay());
  list.AddMesh({.mesh = &mesh, .matrix = matrix, .style = {.material = material}});
  Open().painter().Prepare(list);
  const gl::Surface& screen = *Open().pictureToDrawOver();
  screen.Bind();
  Open().painter().Draw(list, {.lighting = Lighting::Studio(list.view().rotation()),
                               .viewport = Rect(0, 0, screen.width(), screen.height())});
}

void Display::UseCurrentContext() {
  // Software drivers allocate and free large blocks in every frame. Handing those back to the
  // system each time would cost several milliseconds.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  gl::KeepDriverLoaded();
  device.compositor.emplace();
  device.compositor->UseSmoother(device.smoother);
  device.compositor->OverlapPictures(device.overlaps);
}

void Display::Close() {
  device.apart.reset();
  device.standIn.reset();
  device.compositor.reset();
  device.ownContext.reset();
}

bool Display::isOpen() { return device.compositor.has_value(); }

std::string Display::deviceName() { return isOpen() ? Open().deviceName() : std::string(); }

}  // namespace engine
