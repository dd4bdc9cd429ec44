#include "engine/render/display.h"

#include <malloc.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/render/gl/compositor.h"
#include "engine/render/gl/context.h"

namespace engine {
namespace {

struct Device {
  std::optional<gl::OffscreenContext> ownContext;
  std::optional<gl::Compositor> compositor;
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

Snapshot Read(const gl::Surface& surface) {
  Snapshot snapshot{surface.width(), surface.height()};
  snapshot.pixels.resize(size_t{4} * snapshot.width * snapshot.height);
  surface.Resolve();
  glReadPixels(0, 0, snapshot.width, snapshot.height, GL_RGBA, GL_UNSIGNED_BYTE,
               snapshot.pixels.data());
  return snapshot;
}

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

void Display::DrawFrame(int width, int height) { Open().DrawPicture(width, height); }

void Display::Finish() {
  if (isOpen()) glFinish();
}

Snapshot Display::Capture() {
  if (!isOpen() || !Open().screen()) throw std::runtime_error("nothing has been drawn yet");
  Snapshot snapshot = Read(*Open().screen());
  for (size_t alpha = 3; alpha < snapshot.pixels.size(); alpha += 4) snapshot.pixels[alpha] = 0xFF;
  return snapshot;
}

DrawStats Display::stats() { return isOpen() ? Open().painter().stats() : DrawStats(); }

Snapshot Display::DrawApart(const DrawList& list, const Lighting& lighting, int width, int height) {
  gl::Painter& painter = Open().painter();
  painter.Prepare(list);
  const gl::Surface surface(width, height, 1);
  const Rect whole(0, 0, width, height);
  surface.Bind();
  painter.Clear(whole, Color::Clear());
  painter.Draw(list, list.items(), {.lighting = lighting, .viewport = whole});

  Snapshot snapshot = Read(surface);
  for (size_t at = 0; at < snapshot.pixels.size(); at += 4) {
    uint8_t* pixel = &snapshot.pixels[at];
    if (pixel[3] == 0 || pixel[3] == 0xFF) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = math::Min(pixel[i] * 0xFF / pixel[3], 0xFF);
  }
  return snapshot;
}

void Display::DrawMeshNow(const Mesh& mesh, const Asset<Material>& material, const Mat4& matrix) {
  if (!isOpen() || !Open().screen() || !material) return;
  const Ref<Camera> camera = Camera::main();
  DrawList list(camera ? camera->view() : View::Overlay());
  list.AddMesh({.mesh = &mesh, .matrix = matrix, .style = {.material = material}});
  Open().painter().Prepare(list);
  const gl::Surface& screen = *Open().screen();
  screen.Bind();
  Open().painter().Draw(list, list.items(),
                        {.lighting = Lighting::Studio(list.view().rotation()),
                         .viewport = Rect(0, 0, screen.width(), screen.height())});
}

void Display::UseCurrentContext() {
  // Software drivers allocate and free large blocks in every frame. Handing those back to the system
  // each time would cost several milliseconds.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  device.compositor.emplace();
}

void Display::Present(int windowWidth, int windowHeight) {
  const gl::Surface& screen = Open().screen().value();
  const int left = (windowWidth - screen.width()) / 2;
  const int bottom = (windowHeight - screen.height()) / 2;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (windowWidth != screen.width() || windowHeight != screen.height()) {
    constexpr Color kSurround = Color::Hex(0x0B140D);
    glClearColor(kSurround.r, kSurround.g, kSurround.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, screen.width(), screen.height(), left, bottom, left + screen.width(),
                    bottom + screen.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Display::Close() {
  device.compositor.reset();
  device.ownContext.reset();
}

bool Display::isOpen() { return device.compositor.has_value(); }

std::string Display::deviceName() { return isOpen() ? Open().deviceName() : std::string(); }

}  // namespace engine
