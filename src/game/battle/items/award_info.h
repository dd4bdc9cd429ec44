#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

class ShootView;

// Flies the award that the entry screen drew for a level into the display, and applies it.
class AwardInfo : public Component {
 public:
  static void Describe(Type<AwardInfo>& type);

  void CheckCurrAward(Row<pellam::ChallengeDataDefine> challenge);

 private:
  enum class Award { Time, Bullets, AttackRange };

  void Show(const Asset<Sprite>& logo, int value, std::string_view unit);
  Task PlayAni(Award award, int value, float flyTime, Vec2 screenPoint);

  Ref<ShootView> shootView;
  Ref<Text> awardInfo;
  Ref<Image> awardLogo;
  Ref<SceneObject> goBall;
  Ref<SceneObject> mark;
  Ref<SceneObject> countDownPos;
  Asset<Sprite> awardBullet;
  Asset<Sprite> awardRanage;
  Asset<Sprite> awardTime;
  Asset<Sprite> crosshairCircle;
  Asset<Sprite> crosshairPoint;

  bool isEnter = false;
};
