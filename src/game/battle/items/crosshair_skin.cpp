#include "game/battle/items/crosshair_skin.h"

#include "engine/render/camera.h"
#include "engine/ui/world_graphics.h"
#include "game/battle/crosshair/crosshair_object.h"
#include "game/shooting/shooter/shooter.h"

Vec2 CrosshairScreenPoint(const Shooter& shooter) {
  if (!shooter.crosshairCtrl) return Screen::centre();
  return shooter.eyeCamera->WorldToScreen(shooter.crosshairCtrl->object()->position()).xy();
}

void SkinCrosshair(const Shooter& shooter, const Asset<Sprite>& ring, const Asset<Sprite>& point) {
  if (!shooter.crosshairCtrl) return;
  for (const auto& piece :
       shooter.crosshairCtrl->object()->ComponentsInChildren<SpriteRenderer>(Search::All)) {
    if (const Asset<Sprite>& skin = Contains(piece->object()->name(), "Ring") ? ring : point)
      piece->sprite = skin;
  }
}
