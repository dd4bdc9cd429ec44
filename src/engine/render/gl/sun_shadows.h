#pragma once

#include "engine/render/gl/painter.h"

namespace engine::gl {

// The sun's two shadow maps. The scenery's is drawn again only when something in it has changed;
// the other is fitted round the moving casters in every picture that has any.
class SunShadows {
 public:
  // `shown` are the meshes in sight whose shaders cast mapped shadows.
  void Update(Painter& painter, const Ref<Environment>& environment,
              const std::vector<DrawList::Item>& shown);

  // Gives the maps back, for a field that is gone.
  void Forget();

  const ShadowLayer& still() const { return still_; }
  const ShadowLayer& moving() const { return moving_; }
  // Changes whenever the scenery's map is drawn from something else.
  size_t stillFingerprint() const { return stillFingerprint_; }

 private:
  void UpdateStill(Painter& painter, const View& view);
  void UpdateMoving(Painter& painter, Quat sun, const std::vector<DrawList::Item>& shown);

  std::optional<ShadowMap> stillMap_;
  std::shared_ptr<const ShadowReach> stillReach_;
  std::optional<ShadowMap> movingMap_;
  ShadowLayer still_;
  ShadowLayer moving_;
  // Stands for all that the scenery's map was drawn from.
  size_t stillFingerprint_ = 0;
};

}  // namespace engine::gl
