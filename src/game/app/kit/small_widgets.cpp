/*
 * Registers three small components and their fields, and sets a panel's vertical edges once, at
 * start.
 */
#include "game/app/kit/small_widgets.h"

REGISTER_COMPONENT(Tarsk::SpriteLoad);
REGISTER_COMPONENT(tarsk::ChangeUIColor);
REGISTER_COMPONENT(FullScreenAdapter);

void Tarsk::SpriteLoad::Describe(Type<SpriteLoad>& type) {
  type.Field("m_loadObject", &SpriteLoad::m_loadObject);
}

void tarsk::ChangeUIColor::Describe(Type<ChangeUIColor>& type) {
  type.Field("color", &ChangeUIColor::color);
}

void FullScreenAdapter::Describe(Type<FullScreenAdapter>& type) {
  type.Field("topOffset", &FullScreenAdapter::topOffset)
      .Field("bottomOffset", &FullScreenAdapter::bottomOffset);
}

void FullScreenAdapter::Start() {
  // With a full-height safe area the edges stay as they are. Otherwise both offsets replace the
  // vertical ones, and the horizontal ones are kept.
  if (Screen::safeArea().height >= Screen::kHeight) return;
  object()->SetOffsets({object()->offsetMin().x, bottomOffset},
                       {object()->offsetMax().x, topOffset});
}
