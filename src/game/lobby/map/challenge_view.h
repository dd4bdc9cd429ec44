#pragma once

#include <map>

#include "engine/ui/button.h"
#include "game/app/singleton.h"
#include "game/lobby/map/page_view.h"

class ChallengeItem;

// One page of the level list: a grid of level cells, bound to a list of StageWrapperData.
class ChallengePage : public ScrollableCell {
 public:
  static void Describe(Type<ChallengePage>& type);

  int capacity() const { return std::max(1, NUMBER_OF_COLUMNS * NUMBER_OF_ROWS); }
  void ConfigureCellData() override;

 private:
  Ref<SceneObject> Content;
  Ref<ChallengeItem> ItemPrefab;
  int NUMBER_OF_COLUMNS = 1;
  int NUMBER_OF_ROWS = 1;
  std::vector<Ref<ChallengeItem>> items;
};

// The levels as pages to leaf through, opened on the page of the next level.
class ChallengeView : public Component {
 public:
  static void Describe(Type<ChallengeView>& type);

  void showChallenge(const std::vector<StageWrapperData>& records, LevelWorker worker);

 private:
  void Start() override;
  void goToNext() { scrollMgr->PageTo(scrollMgr->currentPage() + 1); }
  void goToPrev() { scrollMgr->PageTo(scrollMgr->currentPage() - 1); }
  void Close() { Destroy(object()); }

  Ref<Button> BtnRight;
  Ref<Button> BtnLeft;
  Ref<PageView> scrollMgr;
};

// The challenges by id, apart by whether their level is a classic one.
class ChallengeManager : public Singleton<ChallengeManager> {
 public:
  void InitChallengeData();
  static int GetGameType(int level);

  std::map<int, Row<pellam::ChallengeDataDefine>> commonChallengeData;
  std::map<int, Row<pellam::ChallengeDataDefine>> practiceChallengeData;
};
