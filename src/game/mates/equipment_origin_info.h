#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"

// The pop-up of the mate screen that tells how far a piece is collected and where it is found.
class EquipmentOriginInfo : public Component {
 public:
  static constexpr float kLightTurn = -36000;
  static constexpr float kLightSeconds = 500;

  static void Describe(Type<EquipmentOriginInfo>& type);

  void OnInit(int pieceId);
  void OnClickClose();

 private:
  void OnCreate() override;

  Ref<Text> equipmentName;
  Ref<Text> text_cur;
  Ref<Text> text_all;
  Ref<Text> descriptionText;
  Ref<Image> icon;
  Ref<Button> btnClose;
  Ref<Slider> mSlider;
  Ref<Image> lightImg;
  Asset<SpriteAtlas> m_spriteAtlas;
  Tween spin;
};
