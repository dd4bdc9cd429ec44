#pragma once

#include "engine/anim/animation.h"
#include "engine/ui/ui.h"
#include "game/lobby/entry/level_entry.h"

class CurrencyAniCtrl;

// One level on the map: its number, whether it is passed, next or locked, its medal, its weapon and
// its animal. A tap opens the entry panel. Cells are reused as the map scrolls.
class ChallengeItem : public Component, public PointerHandler {
 public:
  static void Describe(Type<ChallengeItem>& type);

  void ConfigureCellData(const StageWrapperData& wData, const Ref<CurrencyAniCtrl>& currencyAni);
  // The picture of the animal that a cell of that level shows; none for one that shows none.
  static Asset<Sprite> AnimalPicture(const StageWrapperData& wData);
  // Opens the entry panel, without asking for a rating first.
  void OnLevelEnter();

  int id = 0;
  // Where coins burst out.
  Ref<SceneObject> startPos;
  LevelWorker itemworker;

 private:
  enum class Progress { Passed, Next, Locked };

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override { ShowPressed(btn->accepts()); }
  void OnPointerUp(const PointerEvent& event) override { ShowPressed(false); }
  void ShowPressed(bool pressed);
  void OnClick();

  void ShowTimed(Progress progress);
  void ShowCommon(Progress progress);
  void ShowAnimal(const std::string& key, bool locked);
  void SetLevelType(int fittedWeapon, bool locked);
  void ShowMedal();
  void PayPendingCurrency(const Ref<CurrencyAniCtrl>& currencyAni);

  Ref<Button> btn;
  Ref<Animation> ani;
  Ref<Image> OnClicklight;
  // With the children StarGray, Star and Crown.
  Ref<SceneObject> Medal;

  Ref<SceneObject> go_Common;
  Ref<Text> text_Common;
  Ref<Image> bg_Common;
  Asset<Sprite> btn_Pass, btn_curr, btn_later;
  Ref<Image> levelIcon;
  Ref<Image> levelInfoImg;
  Asset<Sprite> weapon_common, weapon_common_black, weapon_sprayer, weapon_sprayer_black;

  Ref<SceneObject> go_Time;
  Ref<Text> text_Time;
  Ref<Text> text_time_open;
  Ref<Image> bg_Time;
  Asset<Sprite> btn_Pass_time, btn_curr_time, btn_later_time;

  Ref<SceneObject> go_Gun;
  Ref<SceneObject> gun_normal;
  Ref<SceneObject> gun_gray;

  StageWrapperData wrapperData;
};
