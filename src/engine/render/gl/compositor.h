#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/sun_shadows.h"
#include "engine/render/sky.h"

namespace engine::gl {

// Puts a picture together from the shadow maps, the cameras and the overlay. It lives as long as
// the context does.
class Compositor {
 public:
  Compositor();

  const std::string& deviceName() const { return deviceName_; }
  Painter& painter() { return painter_; }
  // The finished picture; none before the first.
  const Surface* picture() const { return picture_; }

  // Draws the shadow maps, the cameras and the overlay, and smooths the edges of the world.
  void DrawPicture(int width, int height);
  // Draws one camera's view into a surface of its own, outside the picture.
  void DrawApart(const Ref<Camera>& camera, const Surface& surface);

 private:
  // One camera's part of the picture.
  struct Shot {
    DrawList list;
    Lighting lighting;
  };

  Shot Gather(const Ref<Camera>& camera, float pixelScale) const;
  void UpdateShadows(const std::vector<Shot>& shots);
  Surface& Fit(std::optional<Surface>& surface, Vec2 size, bool depth = true) const;
  void DrawShot(const Shot& shot, const Surface& surface);
  void DrawScreen(const std::vector<Shot>& shots, const DrawList& overlay);

  std::string deviceName_;
  Asset<Material> smoothEdges_;
  Painter painter_;
  SunShadows shadows_;
  Sky sky_;
  // Where the picture is drawn, and where it is smoothed to.
  std::optional<Surface> screen_;
  std::optional<Surface> smoothed_;
  // For image effects, which read what their camera has drawn.
  std::optional<Surface> scratch_;
  std::optional<DepthCopy> depth_;
  const Surface* picture_ = nullptr;
};

}  // namespace engine::gl
