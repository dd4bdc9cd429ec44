#pragma once

#include "engine/render/paint_ahead.h"
#include "engine/ui/ui.h"
#include "game/lobby/map/map_page.h"

// The level map: pages of levels up to a little beyond the player's highest, a sign on the next
// level, and a cloud over the end.
class MapView : public Component {
 public:
  static void Describe(Type<MapView>& type);

  void showChallenge(const std::vector<StageWrapperData>& challenges, LevelWorker worker);

  Ref<CurrencyAniCtrl> currencyAniCtrl;

  // Before the map is shown: how many levels each page pattern holds, and the picture of the
  // landscape that each shows, in the order in which the pages take them.
  std::vector<int> LevelsPerPattern() const;
  virtual std::vector<std::string> PatternPictures() const;

 protected:
  // Where a level's cell is on the whole map; none if it is not shown.
  std::optional<Vec2> PlaceOf(int level) const;
  void PutSign(Vec2 place);
  void AnimateSign();

  std::vector<MapPage::PageData> pages;
  Ref<SceneObject> CurLevelSign;
  Ref<SceneObject> Cloud;
  Ref<Image> NextPageBg;

 private:
  void LateUpdate() override;
  // A map out of sight has nothing painted ahead.
  void OnDisable() override;
  // Whether a touch in the middle of the screen reaches the map, with no panel over it.
  bool InFront() const;
  // Has the pages that come into view next painted before they do, while it is in front.
  void PaintPagesAhead();
  void InitItemsPos();
  void BuildPages(const std::vector<StageWrapperData>& challenges, int maxLevel);
  void ScrollTo(Vec2 next);

  // What the layouts do differently.
  virtual void Decorate(int maxLevel) { mLevelText->SetNumber(maxLevel + 1); }
  virtual void ShowSign(Vec2 next, int maxLevel) { PutSign(next); }
  virtual void ShowCloud(float gap) { Cloud->SetActive(gap > 0); }

  Ref<ScrollableAreaController> scroller;
  Ref<SceneObject> ScreenSizeNode;
  // Its children are the patterns, and theirs the places of the cells. It is read once.
  Ref<SceneObject> MapItsmsPosRoot;
  Ref<Image> currLevel_Sign;
  Asset<Sprite> sign;
  Ref<Text> mLevelText;
  // How far beyond the highest level a new page may begin.
  int SHOW_MORE_COUNT = 10;
  float CUR_LEVEL_IN_SCREEN_RATIO = 1.0f / 3;

  float PAGE_HEIGHT = 0;
  std::vector<std::vector<Vec2>> itemsPos;
  float contentHeight = 0;
  PaintAhead ahead;
  std::optional<std::pair<int, bool>> aheadFor;
  // How many of the pictures asked for belong to the pages bound and the next that a scroll binds.
  size_t aheadSoon = 0;
};

// The layout with a picture for each pattern, whose sign hops on when a level has been won.
class MapView1 : public MapView {
 public:
  static void Describe(Type<MapView1>& type);

 private:
  void Decorate(int maxLevel) override;
  void ShowSign(Vec2 next, int maxLevel) override;
  void ShowCloud(float gap) override {}
  std::vector<std::string> PatternPictures() const override;

  std::vector<Asset<Sprite>> BgImages;
  TimerHandle hop;
};
