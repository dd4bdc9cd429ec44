#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/revision.h"

namespace engine {

// Rgba has straight alpha. Alpha is one byte a pixel and draws as white.
enum class PixelFormat { Rgba, Alpha };

// A picture in memory; it reaches the graphics device when first drawn. The first row lies at v =
// 0. Render targets and portraits have their bottom there.
class Texture {
 public:
  // Fills in the pixels, which start out clear. It may also Resize the texture.
  using Painter = std::function<void(Texture&)>;
  // Paints one part of the picture and answers whether it is finished. `first` begins the picture;
  // otherwise it goes on from the part before, which may have been painted in an earlier frame.
  using Steps = std::function<bool(Texture&, bool first)>;

  // From content/textures: an SVG picture, whose size is known once it is painted, or a YAML file
  // that describes a render target.
  static Asset<Texture> Load(std::string_view path);
  // `painter` runs once, when the pixels are first needed: never in a run that does not draw.
  static Asset<Texture> Painted(int width, int height, Painter painter);
  // The same for a picture that can be painted a part at a time: all at once when its pixels are
  // needed, or ahead of that a part in each frame (PaintStep).
  static Asset<Texture> PaintedInSteps(int width, int height, Steps steps);
  // For a camera to draw into. The size is in screen pixels, and grows with the window.
  static Asset<Texture> RenderTarget(int width, int height);

  Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);

  // The last part of its path; empty for a texture made in code.
  const std::string& name() const { return name_; }
  // The memory that its pixels take on the device, a third more with mipmaps. A picture that is not
  // painted yet is painted first, so that its size is known.
  int64_t MeasureBytes();

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == PixelFormat::Rgba ? 4 : 1; }
  bool isRenderTarget() const { return renderTarget_; }

  // A painted picture whose pixels were let go is painted again.
  std::span<const uint8_t> Pixels();
  // The same, for writing: the whole picture will be sent to the device again. Pixels edited from
  // outside its painter are kept from then on.
  std::span<uint8_t> EditPixels();
  // Lets the pixels go once the device holds a copy, if the painter can make them again.
  void ReleasePixels();
  // Has each painted picture's pixels read before they are let go, so that what is found in them
  // need not be painted again to be found. For use at file scope, as a static's value.
  using PixelReader = void (*)(const Texture& texture, std::span<const uint8_t> pixels);
  static bool ReadBeforeLettingGo(PixelReader reader);
  // Paints the next part of a picture that is still to be painted, and answers whether its pixels
  // are all there now. Whoever asks for the pixels before that gets them finished. A painter that
  // can make its parts larger or smaller makes this one take about `milliseconds`, if given.
  bool PaintStep(double milliseconds = 0);
  // For the painter: how long the part that it paints should take, or 0 for a part of its own size.
  double partMilliseconds() const { return partMilliseconds_; }
  // Whether its painter has yet to paint it for the first time, or has begun and not finished.
  bool unpainted() const { return painter_ && (!painted_ || partway_); }
  // Whether a picture is begun and not finished.
  bool partlyPainted() const { return partway_.has_value(); }
  // Whether its pixels are being painted because they are needed now, rather than ahead.
  bool neededNow() const { return neededNow_; }
  // For a painter whose part cannot begin before what it paints from is made elsewhere: painting
  // ahead turns to other pictures until the next frame.
  void Wait() { waiting_ = true; }
  // Whether the last part painted was put off that way.
  bool waiting() const { return waiting_; }
  // Lets a picture that is begun and not finished go, as if it had never been begun.
  void AbandonPainting();
  // Copies tightly packed rows to a place that must lie inside the texture.
  void SetRegion(int x, int y, int width, int height, std::span<const uint8_t> pixels);
  // Clears the picture.
  void Resize(int width, int height);
  const Revision& revision() const { return revision_; }
  // The rows, from `first` to before `end`, that have changed since that revision: so that only
  // those are sent to the device again. Empty when none has.
  struct Rows {
    int first = 0;
    int end = 0;
  };
  Rows ChangedSince(int revision) const;

  // Settings for before the first draw.
  bool repeat = false;
  // For pictures that are drawn at less than half their size.
  bool mipmaps = false;

 private:
  // A new revision, unless the painter paints its picture again.
  void Advance();

  std::string name_;
  int width_;
  int height_;
  PixelFormat format_;
  bool renderTarget_ = false;
  // What a picture that is begun and not finished began from, to be kept or restored.
  struct Partway {
    bool again = false;
    int width = 0;
    int height = 0;
    std::vector<int> rows;
  };

  std::vector<uint8_t> pixels_;
  Steps painter_;
  std::optional<Partway> partway_;
  // Whether the painter has run, whether pixels_ holds its picture, and whether it runs now.
  bool painted_ = false;
  bool held_ = false;
  bool painting_ = false;
  bool neededNow_ = false;
  bool waiting_ = false;
  double partMilliseconds_ = 0;
  // Whether the painter paints again the picture that it painted before.
  bool repainting_ = false;
  Revision revision_;
  // The revision in which each row last changed.
  std::vector<int> rowRevisions_;
};

}  // namespace engine
