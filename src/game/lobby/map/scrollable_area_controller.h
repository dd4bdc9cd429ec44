#pragma once

#include <any>
#include <list>
#include <optional>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/scroll_area.h"
#include "game/lobby/entry/level_entry.h"

class CurrencyAniCtrl;
class ScrollableAreaController;

// One cell of a ScrollableAreaController, which shows whichever item it is bound to.
class ScrollableCell : public Component {
 public:
  static void Describe(Type<ScrollableCell>& type);

  // The item is empty for a row outside the data.
  void Init(Ref<ScrollableAreaController> owner, std::any item, int index);
  virtual void ConfigureCellData() {}

  const std::any& DataObject() const { return dataObject; }
  int DataIndex() const { return dataIndex; }

 protected:
  Ref<ScrollableAreaController> controller;

 private:
  std::any dataObject;
  int dataIndex = 0;
  bool deactivateIfNull = true;
};

// Shows a long list in its object's ScrollArea with one row of cells more than fits. A row that
// scrolls out is bound to new data and comes in at the other end. Earlier rows lie above later
// ones.
class ScrollableAreaController : public Component {
 public:
  enum class AdapationType { Default, ModifyColumns, Scale };

  static void Describe(Type<ScrollableAreaController>& type);

  // Measures the viewport and makes the cells that are missing.
  void Init();
  virtual void InitializeWithData(std::vector<std::any> data);
  // Binds the rows that are in view now. It happens by itself whenever the content moves.
  void FollowContent();
  // The items of the rows that are bound, in row order.
  std::vector<std::any> ItemsBound() const;
  // The items of the rows on either side of those that are bound, which come into view next: those
  // the content last moved towards first.
  std::vector<std::any> ItemsBeside() const;
  // Changes whenever ItemsBeside does.
  std::pair<int, bool> besideKey() const { return {initialIndex, towardsLater}; }
  // How many frames, at the pace of the content's last move, until a row beside comes to be bound;
  // none while the content rests.
  std::optional<float> FramesToNextRow() const;

  bool horizontal() const { return rect->horizontal; }
  Vec2 GetContentSize() const { return rect->content->size(); }
  Vec2 getContentAnchoredPosition() const { return rect->content->anchoredPosition(); }
  // Stops at the content's ends.
  void setContentAnchoredPosition(Vec2 position);

  Ref<ScrollableCell> cellPrefab;
  // For the level cells inside the cells.
  LevelWorker itemworker;
  Ref<CurrencyAniCtrl> currencyAniCtrl;

 protected:
  void Update() override { FollowContent(); }
  int rowCount() const;
  virtual void OrderCells();

  Ref<ScrollArea> rect;
  float cellWidth = 30;
  float cellHeight = 25;

 private:
  void Measure();
  void ScaleModel(Vec2 reference);
  void ModifyColumnsModel(Vec2 viewport, Vec2 reference);
  void CreateCellPool();
  int CalculateCurrentIndex() const;
  void UpdateContent(int rowIndex, bool scrollingPositive);
  void BindCell(ScrollableCell& cell, int index);
  float scrolled() const;

  int NUMBER_OF_COLUMNS = 1;
  // Rows grow upwards.
  bool Reverse = false;
  Vec2 cellOffset;
  AdapationType adapationType = AdapationType::Default;
  // A marker that stays above all cells.
  Ref<SceneObject> curPlayer;

  float adaptationScale = 1;
  int visibleCellsRowCount = 0;
  // In row order.
  std::list<Ref<ScrollableCell>> cellsInUse;
  std::optional<std::vector<std::any>> allCellsData;
  // The first row in view.
  int initialIndex = 0;
  float initpostion = 0;
  // Where the content was when last followed, and whether it last moved towards later rows.
  float followedAt = 0;
  // The last move, and the frame it was made in.
  float lastMoved = 0;
  int movedInFrame = 0;
  bool towardsLater = true;
};

// The same for cells that do not overlap, which stay in the order they were made in.
class ScrollableAreaController1 : public ScrollableAreaController {
  void OrderCells() override {}
};
