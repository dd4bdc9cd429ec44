#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Pictures that a screen will show soon, painted a few parts in each drawn frame before it needs
// them, so that no frame has to paint a whole one. A frame paints for as long as its budget lasts:
// a share of what the frames before took to draw, less after a frame that took longer than they
// did and more after one that took less, so that painting ahead makes no frame stand out. Their
// pixels wait for their first draw, which sends them to the device and lets them go. A screen keeps
// one of these for as long as it wants them. A picture that no one asks for any more is let go
// where it was begun and not finished, and painted when it is drawn, as any other is; one that was
// finished and is not drawn soon after lets its pixels go too.
class PaintAhead {
 public:
  // Drawn frames in which a finished picture that is no longer asked for keeps its pixels, for a
  // screen that stops asking for it because it has come into view.
  static constexpr int kKeptFrames = 30;
  // A drawn frame paints ahead for at least one part, and then for at most this long.
  static constexpr double kMostMilliseconds = 8;

  PaintAhead();
  ~PaintAhead();
  PaintAhead(const PaintAhead&) = delete;
  PaintAhead& operator=(const PaintAhead&) = delete;

  // Replaces what this one asked for before; the first are painted first.
  void Ask(std::vector<Asset<Texture>> textures);
  // The first `count` of the pictures asked for are to be drawn within a few frames: while one of
  // them is still to be painted, each drawn frame paints for the most that it may, rather than for
  // its share, so that a few frames take a little longer in place of one that paints a whole
  // picture. None, by default, are.
  void Hurry(size_t count);

  // For each drawn frame, before it is drawn: paints parts of the first pictures that something
  // asks for and that are not painted yet, for as long as the frame's budget lasts.
  static void PaintNext();
  // After the frame is drawn, which measures what drawing it took beside painting ahead.
  static void FrameDrawn();

  // What a screen asks for.
  struct Wanted;

 private:
  std::shared_ptr<Wanted> wanted_;
};

}  // namespace engine
