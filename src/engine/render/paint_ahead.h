#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Pictures that a screen will show soon, painted a part in each drawn frame before it needs them,
// so that no frame has to paint a whole one. Their pixels wait for their first draw, which sends
// them to the device and lets them go. A screen keeps one of these for as long as it wants them. A
// picture that no one asks for any more is let go where it was begun and not finished, and painted
// when it is drawn, as any other is; one that was finished and is not drawn soon after lets its
// pixels go too.
class PaintAhead {
 public:
  // Drawn frames in which a finished picture that is no longer asked for keeps its pixels, for a
  // screen that stops asking for it because it has come into view.
  static constexpr int kKeptFrames = 30;

  PaintAhead();
  ~PaintAhead();
  PaintAhead(const PaintAhead&) = delete;
  PaintAhead& operator=(const PaintAhead&) = delete;

  // Replaces what this one asked for before; the first are painted first.
  void Ask(std::vector<Asset<Texture>> textures);

  // For each drawn frame: paints a part of the first picture that something asks for and that is
  // not painted yet.
  static void PaintNext();

 private:
  using Wanted = std::vector<Asset<Texture>>;

  std::shared_ptr<Wanted> wanted_;
};

}  // namespace engine
