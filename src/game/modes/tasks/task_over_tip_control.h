#pragma once

#include <queue>
#include <string>

#include "game/app/singleton.h"

// Shows the tips that announce completed tasks, one after another, in any scene.
class TaskOverTipControl : public Object, public Tarsk::SingleDataClass<TaskOverTipControl> {
 public:
  void AddTip(std::string content);

 private:
  static constexpr std::string_view UILoadPath = "NEW_Prefabs/TaskOverTip";
  static constexpr float ContinuousCreationDelay = 0.5f;
  static constexpr float SelfDestoryTime = 2.0f;

  void Work();
  void DelayWork();
  static void CreatTipUI(const std::string& content);

  std::queue<std::string> s_tipQueue;
  // Set during the pause after a tip.
  TaskHandle s_workCoroutine;
};
