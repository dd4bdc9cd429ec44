#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;
class DrawList;
struct Lighting;

// The stages of a picture, in the order they are drawn.
enum class RenderPass { Shadows, Opaque, AlphaTested, Transparent, Interface, PostProcessing };
inline constexpr int kRenderPassCount = 6;
inline constexpr const char* kRenderPassNames[kRenderPassCount] = {
    "shadows", "opaque", "alpha_tested", "transparent", "interface", "post_processing"};

struct PassStats {
  int triangles = 0;
  int drawCalls = 0;
  // Only when passes are timed (Display::TimePasses), from the end of the pass before.
  double milliseconds = 0;
};

struct DrawStats {
  int triangles = 0;
  int drawCalls = 0;
  // What standing eyes' scenery hides is worked out on threads of its own, beside the pictures:
  // the covers that this picture began to lay, and those still being laid as it ends.
  int coversBegun = 0;
  int coversLaying = 0;
  std::array<PassStats, kRenderPassCount> passes{};

  PassStats& operator[](RenderPass pass) { return passes[static_cast<int>(pass)]; }
  const PassStats& operator[](RenderPass pass) const { return passes[static_cast<int>(pass)]; }
};

// Who smooths the edges of a whole picture: the device, with the smoothing pass, or the processor,
// which reads the picture back and gives the same pixels. A software driver pays for every pixel
// of a pass, while the processor reckons only the few by a strong edge.
enum class Smoother { Device, Processor };

// Four bytes a pixel, with straight alpha, from the bottom row up.
struct Snapshot {
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
  Color At(int x, int y) const;
  // Lays the picture over a colour, which leaves it opaque.
  void Flatten(Color backdrop);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// Draws the game. Unless a window has lent its OpenGL ES 3 context, the first call that draws makes
// one without a display, and throws std::runtime_error if that fails.
class Display {
 public:
  // Where the portrait picture lies in a window of that many pixels: in the middle, as large as
  // fits.
  static Rect PictureArea(int width, int height);
  // Draws every camera and the overlay into the window's buffer of that many pixels. The picture is
  // drawn at no more than `largest` pixels (a display's size), and stretched over a window that is
  // larger still, so that a huge window does not cost its size in every buffer of the picture.
  static void DrawFrame(int width, int height, Vec2 largest = {});
  // Lets the next picture come without the sun's shadows, which fall from the picture after it:
  // for a start's first picture, which the player waits for, since drawing the shadow map of a
  // whole landscape for the first time takes longer than the rest of the picture.
  static void Hurry();
  // Waits until the picture is complete.
  static void Finish();
  // Waits until what each standing eye's scenery hides, which is worked out apart from the
  // pictures, is known, so that the next picture leaves it out.
  static void AwaitHidden();
  // While the view moves, the window shows each picture as the next is drawn. This puts the last
  // one drawn there now, for a window that will draw no other for a while. False if it is there.
  static bool ShowDrawn();
  // Whether a moving picture may reach the window as the next one is drawn, which lets more
  // pictures be drawn in a second, one picture later each. On unless turned off, also after Close.
  static void OverlapPictures(bool on);
  // The last picture, read from the window's own buffer (or from what stands in for it without a
  // window), so it is what the player sees. A window's buffer holds it only until it is shown.
  static Snapshot Capture();
  static void SavePng(const std::filesystem::path& file) { Capture().SavePng(file); }
  static DrawStats stats();
  // Waits for the device at the end of each pass, so that stats() can say what each one cost.
  // That slows the picture down a little: for benchmarks only.
  static void TimePasses(bool on);
  // Smooths every whole picture that way from now on, also after Close; none lets the faster be
  // found and kept.
  static void UseSmoother(std::optional<Smoother> smoother);
  // Who smooths whole pictures now: none until the faster is found.
  static std::optional<Smoother> smoother();
  // Whether the last pictures were timed both ways, and more will be before one is kept.
  static bool choosingSmoother();

  // Draws a sorted list on a clear background, apart from the game's picture: the rows from
  // `firstRow` on, `rows` of them (all by default), of a picture of that size, just as the whole
  // picture holds them.
  static Snapshot DrawApart(const DrawList& list, const Lighting& lighting, int width, int height,
                            int firstRow = 0, int rows = -1);
  // Draws what a camera sees, as if its picture were that many pixels, apart from the game's.
  static Snapshot DrawCamera(const Ref<Camera>& camera, int width, int height);
  // Draws one mesh into the last picture at once, as the main camera sees it. For measuring the
  // device: it does nothing in a run that has not drawn.
  static void DrawMeshNow(const Mesh& mesh, const Asset<Material>& material, const Mat4& matrix);

  // For a window: draws with the context that is current, until Close.
  static void UseCurrentContext();
  // Frees everything on the device.
  static void Close();
  static bool isOpen();
  // Empty until the display is open.
  static std::string deviceName();
};

}  // namespace engine
