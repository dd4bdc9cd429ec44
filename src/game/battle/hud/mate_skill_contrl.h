#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "engine/ui/ui.h"

inline constexpr EventName<> kShowSkillInfo{"ON_SHOW_SKILLINFO"};
inline constexpr EventName<> kShowSkillButton{"ON_SHOW_SKILL_BTN"};

// Lists the skills of the collected mates, and offers the one that stills the wind for a shot.
class MateSkillContrl : public Component {
 public:
  static void Describe(Type<MateSkillContrl>& type);
  // Whether the player holds all of the mate's equipment.
  static bool IsCollected(int mateId);

  // Its object has a CanvasGroup.
  Ref<Button> btn_removeWind;

 private:
  void OnCreate() override;
  void Start() override;

  void HandleMateSkill();
  void OnShowSkillInfo();
  void ShowRemoveWindBtn();
  void OnClickRemoveWind();

  Ref<SceneObject> goPrefab;
  Ref<SceneObject> content;
  Ref<SceneObject> mTransPoint;
  Ref<Button> btnClose;

  bool hasSkill = false;
  bool isInit = false;
};

// One row of that list.
class MateSkillInfo : public Component {
 public:
  static void Describe(Type<MateSkillInfo>& type);

  void OnInit(int mateId);

 private:
  void ShowAmount(const Asset<Sprite>& background, Vec2 size, std::string text);

  Ref<Image> icon;
  Ref<Image> bgText;
  Ref<Text> textInfo;
  Asset<Sprite> icon_crown;
  Asset<Sprite> icon_gold;
  Asset<Sprite> icon_Awakewind;
  Asset<Sprite> icon_times;
  Asset<Sprite> icon_disableWind;
  Asset<Sprite> bgText_blue;
  Asset<Sprite> bgText_green;
};
