/*
 * Dresses the shared immediate-mode skin with sprites, colours and a bold font, and looks up
 * developer texts by their number in the language table.
 */
#include "game/devtools/dev_skin.h"

#include "engine/prelude.h"
#include "engine/ui/immediate.h"
#include "game/app/global.h"

namespace devtools {

void UseKitSkin() {
  ImmediateSkin& skin = ImmediateUi::skin();
  // A button sprite marks the skin as dressed, so later calls return here.
  if (skin.button) return;
  skin.box = Resources::Load<Sprite>("kit/rounded");
  skin.button = Resources::Load<Sprite>("kit/button_dark");
  skin.field = Resources::Load<Sprite>("kit/well");
  skin.boxColor = Color::Hex(0x152619).WithAlpha(0.82f);
  skin.buttonColor = Color::White();
  skin.fieldColor = Color::White();
  skin.fieldTextColor = Color::White();
  skin.font = FontStyle::Bold;
}

std::string Say(DevText text) { return Global::GetLanguage(static_cast<int>(text)); }

}  // namespace devtools
