#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

// One award on the task panel's track of points ("UnPack/TaskAwardCell").
class TaskAwardCellCtrl : public Component {
 public:
  static void Describe(Type<TaskAwardCellCtrl>& type);

  void InitData(const pellam::TaskAwardDefine& data, int state);
  // Claims the award if the points have reached it, and sends "OpenTaskAward" a moment later.
  void RefreshAwardState();
  bool claimed() const { return mMask->activeSelf(); }

 private:
  void OnDestroy() override;
  bool isGold() const;

  // The claimed look.
  Ref<SceneObject> mMask;
  Ref<SceneObject> mGoldIcon;
  Ref<Text> mGoldNum;
  Ref<Text> mPointNum;
  Ref<Image> mGunIcon;

  pellam::TaskAwardDefine mAwardData;
  // Claimed, but not presented yet.
  bool mIsGetAwarding = false;
};
