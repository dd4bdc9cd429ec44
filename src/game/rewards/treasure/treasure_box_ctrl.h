#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/records/mode_records.h"

class GameView;

inline constexpr EventName<int, int, Vec3> kShowGunTip{"SHOW_GUN_TIP"};
// One of the three boxes of the lobby's treasure bar: its price, its progress and, once its price
// is reached, the way to the award screen.
class TreasureBoxCtrl : public Component {
 public:
  enum class ObtainState { NoObtain, CanObtain, Obtained };

  static void Describe(Type<TreasureBoxCtrl>& type);

  void InitData(const pellam::TreasureBoxDefine* data, const Ref<GameView>& gv);
  void OnBtnClick();
  void Hide(bool flag);
  void HideBar(bool flag);
  ObtainState BoxObtainState() const { return mIsObtain; }
  // The share of the way from the box's start to its price, before the image clamps it.
  static float Fill(int total, int start, int cost);

  int index = 1;

 private:
  void Start() override;
  void ShowRedSign() { redSign->SetActive(mIsObtain == ObtainState::CanObtain); }

  Ref<SceneObject> barBg;
  Ref<Image> bar;
  Ref<SceneObject> canGet;
  Ref<SceneObject> noGet;
  Ref<SceneObject> getDone;
  Ref<SceneObject> star;
  Ref<SceneObject> crown;
  Ref<Text> number;
  Ref<Button> btn;
  Ref<SceneObject> redSign;
  int mGunID = 0;
  int mCostNum = 0;
  int mPreCostNum = 0;
  int mFragmentNum = 0;
  ObtainState mIsObtain = ObtainState::NoObtain;
  bool openState = false;
  Ref<GameView> mGv;
};
