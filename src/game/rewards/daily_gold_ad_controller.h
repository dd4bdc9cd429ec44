#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class PracticeMainPanel;

// One step of the day's gold: its number, its gold, and whether it is done or next.
class DailyGoldItemCtrl : public Component {
 public:
  static void Describe(Type<DailyGoldItemCtrl>& type);

  void InitData(int index, bool isCur, bool isBefore);

 private:
  Ref<Text> goldNumber;
  Ref<Text> indexNumber;
  Ref<SceneObject> ok;
  Ref<SceneObject> curItemBg;
  Ref<SceneObject> curIndexBg;
  Ref<Image> signColor;
};

// Up to five advertisements a day in the room battle's lobby, each for the gold of its step.
class DailyGoldAdController : public Component {
 public:
  static constexpr Color yellowCol{255 / 255.0f, 198 / 255.0f, 0, 1};
  static constexpr Color blackCol{41 / 255.0f, 54 / 255.0f, 89 / 255.0f, 1};
  static constexpr float kStepShare = 0.25f;

  static void Describe(Type<DailyGoldAdController>& type);

  void Show(Ref<PracticeMainPanel> parent);
  void RefreshDailyGold();
  void PlayAds();
  void CloseUI();

 private:
  void Start() override;
  void OnReward();

  Ref<Button> btnAd;
  std::vector<Ref<DailyGoldItemCtrl>> itemCtrls;
  Ref<Slider> slider;
  Ref<Button> btnClose;
  Ref<SceneObject> goLoading;
  Ref<SceneObject> goPlay;
  Ref<PracticeMainPanel> mParentPanel;
};
