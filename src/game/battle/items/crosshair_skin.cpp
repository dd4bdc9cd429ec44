/*
 * Finds the shooter's crosshair on the screen and swaps its sprites.
 */
#include "game/battle/items/crosshair_skin.h"

#include "engine/render/camera.h"
#include "engine/ui/world_graphics.h"
#include "game/battle/crosshair/crosshair_object.h"
#include "game/shooting/shooter/shooter.h"

namespace {

// Empty if there is no crosshair or it is of another type, so both callers test the result.
Ref<CrosshairObject> ModelOf(const Shooter& shooter) {
  return shooter.crosshairCtrl.As<CrosshairObject>();
}

}  // namespace

Vec2 CrosshairScreenPoint(const Shooter& shooter) {
  const Ref<CrosshairObject> model = ModelOf(shooter);
  if (!model) return Screen::centre();
  return shooter.eyeCamera->WorldToScreen(model->object()->position()).xy();
}

void SkinCrosshair(const Shooter& shooter, const Asset<Sprite>& ring, const Asset<Sprite>& point) {
  const Ref<CrosshairObject> model = ModelOf(shooter);
  if (!model) return;
  for (const auto& piece : model->object()->ComponentsInChildren<SpriteRenderer>(Search::All)) {
    // Pieces with "Ring" in their name take the ring sprite, the others the point. An empty sprite
    // leaves a piece as it is.
    if (const Asset<Sprite>& skin = Contains(piece->object()->name(), "Ring") ? ring : point)
      piece->sprite = skin;
  }
}
