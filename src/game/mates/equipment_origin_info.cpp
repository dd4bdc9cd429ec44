/*
 * Fills and shows a pop-up for one equipment piece when SHOW_EQUIP_ORIGIN is broadcast with the
 * piece's ID. OnCreate hides it and subscribes, OnInit looks up the piece, fills the widgets and
 * shows it, and OnClickClose hides it again.
 */
#include "game/mates/equipment_origin_info.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/mates/game_mate_panel.h"

REGISTER_COMPONENT(EquipmentOriginInfo);

void EquipmentOriginInfo::Describe(Type<EquipmentOriginInfo>& type) {
  using Self = EquipmentOriginInfo;
  type.Field("equipmentName", &Self::equipmentName)
      .Field("text_cur", &Self::text_cur)
      .Field("text_all", &Self::text_all)
      .Field("descriptionText", &Self::descriptionText)
      .Field("icon", &Self::icon)
      .Field("btnClose", &Self::btnClose)
      .Field("mSlider", &Self::mSlider)
      .Field("lightImg", &Self::lightImg)
      .Method("OnClickClose", &Self::OnClickClose);
}

// It registers as it is made, before its first frame, because it starts hidden.
void EquipmentOriginInfo::OnCreate() {
  object()->SetActive(false);
  EventBus::AddPermanent<int>(MateEvents::SHOW_EQUIP_ORIGIN, Bind(&EquipmentOriginInfo::OnInit));
  btnClose->onClick.Add(Bind(&EquipmentOriginInfo::OnClickClose));
}

void EquipmentOriginInfo::OnInit(int pieceId) {
  const auto piece = Tables().GetMateEquipmentByID(pieceId);
  // An unknown ID returns before the sound, so the pop-up stays as it was.
  if (!piece) return;
  PlaySound("UI_TURN_OUT");
  equipmentName->SetText(Global::GetLanguage(ParseInt(piece->name).value_or(0)));
  const int collected = Profile().GetEquipmentFragments(pieceId);
  text_cur->SetNumber(collected);
  text_all->SetText(Format("/{0}", piece->maxFragmentCount));
  // A piece that needs no fragments counts as full, which also avoids a division by zero.
  const float share = piece->maxFragmentCount > 0 ? static_cast<float>(collected) /
                                                        static_cast<float>(piece->maxFragmentCount)
                                                  : 1;
  mSlider->SetValue(share);
  descriptionText->SetText(Global::GetLanguage(ParseInt(piece->originDescription).value_or(0)));
  // The hint where to find the piece is hidden once the slider is full, as with 10 of 10
  // fragments.
  descriptionText->object()->SetActive(mSlider->value() != 1);
  // The atlas is loaded on first use and kept. If that fails, the icon keeps its sprite and the
  // next opening tries again.
  if (!m_spriteAtlas) m_spriteAtlas = SpriteAtlas::Load(Global::_atlasName);
  if (m_spriteAtlas) icon->SetSprite(m_spriteAtlas->Find(piece->iconName));
  object()->SetActive(true);
  // A hidden object's tweens end, so the light is set turning whenever the pop-up shows.
  if (!spin)
    spin =
        Tween::RotateZ(lightImg->object(), kLightTurn, kLightSeconds).Ease(Easing::Linear).Loop();
}

void EquipmentOriginInfo::OnClickClose() {
  PlaySound("UI_BUTTON");
  object()->SetActive(false);
}
