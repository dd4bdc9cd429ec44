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
  // Empty before the first picture.
  const std::optional<Surface>& screen() const { return screen_; }

  // Smoothing doubles a software driver's work, so it smooths only a `still` picture.
  void DrawPicture(int width, int height, bool still);

 private:
  // One camera's part of the picture.
  struct Shot {
    DrawList list;
    Lighting lighting;
  };

  Shot Gather(const Ref<Camera>& camera, float pixelScale) const;
  void UpdateShadows(const std::vector<Shot>& shots);
  Surface& Fit(std::optional<Surface>& surface, Vec2 size) const;
  void DrawShot(const Shot& shot, Surface& surface);
  void DrawScreen(const std::vector<Shot>& shots, const DrawList& overlay);

  std::string deviceName_;
  int samples_ = 1;
  Painter painter_;
  SunShadows shadows_;
  Sky sky_;
  std::optional<Surface> screen_;
};

}  // namespace engine::gl
