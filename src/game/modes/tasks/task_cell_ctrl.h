#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/table_data.h"

// One task's row ("UnPack/TaskCell"): its progress, and a button to go and do it or to claim it.
class TaskCellCtrl : public Component {
 public:
  static void Describe(Type<TaskCellCtrl>& type);

  static int GetNextLevelID();
  // The latest open level with that animal, or else the first locked one; 0 if there is none.
  static int LookupLevelID(int animalID);

  void InitData(const pellam::TaskData& td, Row<pellam::TaskDefine> data);

 private:
  void OnCreate() override;

  void OnTaskEnter();
  void GotoLevel(int levelID);
  void GotoArsenal(int weaponID);
  void ClosePanel();
  void OnTaskFinish();

  Ref<Text> mTaskPoint;
  Ref<Text> mTaskContent;
  Ref<Text> mTaskPrograss;
  Ref<Slider> mPrograssSlider;
  Ref<Button> mBtnTaskEnter;
  Ref<Button> mBtnTaskFinish;
  Ref<SceneObject> mTaskDone;
  Ref<SceneObject> mGoldIcon;
  Ref<Text> mGoldNum;
  // Stands in place of a main task's dollars.
  Ref<SceneObject> mOk;

  Row<pellam::TaskDefine> mData;
  bool mCanGetReward = false;
};
