#pragma once

#include <map>
#include <vector>

#include "game/app/singleton.h"

// What one drop group of the current stage holds, and how often it has dropped.
struct TempDropGroupInfo {
  std::vector<int> mCurStageDropItemArray;
  std::vector<int> mCurStageDropRateArray;
  int mCurDropCount = 0;
};

// The drop groups of a stage. No stage drops by group yet: the answers are fixed, and only their
// form is settled.
class DropGroupManager : public tarsk::TarskSingleton<DropGroupManager> {
 public:
  std::vector<int> HandleMoreDropInOnce(int dropID) const { return {}; }
  int GetDropItemID(std::vector<int>& itemIdArray, std::vector<int>& itemRateArray) const {
    return 0;
  }
  int HandleDropInMany(int dropID) const { return 0; }
  void ClearCurData() { mCurStageDropInfos.clear(); }

  const std::map<int, TempDropGroupInfo>& infos() const { return mCurStageDropInfos; }

 private:
  std::map<int, TempDropGroupInfo> mCurStageDropInfos;
};
