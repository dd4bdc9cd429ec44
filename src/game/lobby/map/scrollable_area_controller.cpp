/*
 * Shows a long list with a small pool of cells that are bound to new items as the content scrolls.
 * Init measures the viewport and fills the pool, and must come before InitializeWithData, which
 * sizes the content and binds the first rows. FollowContent then compares the content's position
 * with initialIndex, the first bound row, and UpdateContent moves cells from one end of cellsInUse
 * to the other and rebinds them. The same movement tells which rows come next and how soon.
 */
#include "game/lobby/map/scrollable_area_controller.h"

#include <ranges>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(ScrollableCell);
REGISTER_COMPONENT(ScrollableAreaController);
REGISTER_COMPONENT(ScrollableAreaController1);

void ScrollableCell::Describe(Type<ScrollableCell>& type) {
  type.Field("deactivateIfNull", &ScrollableCell::deactivateIfNull);
}

void ScrollableCell::Init(Ref<ScrollableAreaController> owner, std::any item, int index) {
  controller = std::move(owner);
  dataObject = std::move(item);
  dataIndex = index;
  object()->SetActive(dataObject.has_value() || !deactivateIfNull);
}

void ScrollableAreaController::Describe(Type<ScrollableAreaController>& type) {
  using Self = ScrollableAreaController;
  type.Field("cellPrefab", &Self::cellPrefab)
      .Field("NUMBER_OF_COLUMNS", &Self::NUMBER_OF_COLUMNS)
      .Field("Reverse", &Self::Reverse)
      .Field("cellWidth", &Self::cellWidth)
      .Field("cellHeight", &Self::cellHeight)
      .Field("cellOffset", &Self::cellOffset)
      .Field("adapationType", &Self::adapationType)
      .Field("curPlayer", &Self::curPlayer);
}

void ScrollableAreaController::Init() {
  // Done once: a second Measure would scale the cell sizes again, and a second handler would be
  // added.
  if (!rect) {
    rect = GetComponent<ScrollArea>();
    // The area coasts after the updates, and a new row must be there in the same picture.
    rect->onValueChanged.Add(Bind([this](Vec2) { FollowContent(); }));
    initpostion = followedAt = scrolled();
    Measure();
  }
  CreateCellPool();
}

void ScrollableAreaController::Measure() {
  const Vec2 viewport = rect->content->parent()->size();
  // Counted before the sizes are adapted. The count stays sufficient, because the models below
  // only enlarge a cell along the scroll or change it across.
  visibleCellsRowCount =
      math::CeilToInt(horizontal() ? viewport.x / cellWidth : viewport.y / cellHeight);
  const Ref<Canvas> canvas = Canvas::Of(object());
  const Vec2 reference = canvas ? canvas->referenceSize : Screen::size();
  if (adapationType == AdapationType::Scale) ScaleModel(reference);
  if (adapationType == AdapationType::ModifyColumns) ModifyColumnsModel(viewport, reference);
}

void ScrollableAreaController::ScaleModel(Vec2 reference) {
  const Vec2 stretch = Screen::size() / reference;
  if (stretch.x <= stretch.y) return;
  // A screen of 1500 by 1000 with a reference of 1000 by 1000 gives 1.5, so a cell of 100 becomes
  // 150. CreateCellPool and BindCell apply the same scale to the cell objects and to cellOffset.
  adaptationScale = stretch.x / stretch.y;
  cellWidth *= adaptationScale;
  cellHeight *= adaptationScale;
}

void ScrollableAreaController::ModifyColumnsModel(Vec2 viewport, Vec2 reference) {
  const float room = horizontal() ? viewport.y : viewport.x;
  float& slot = horizontal() ? cellHeight : cellWidth;
  float& offset = horizontal() ? cellOffset.y : cellOffset.x;
  const int columns = std::max(1, math::FloorToInt(room / slot));
  const float widened = room / static_cast<float>(columns);
  const float factor =
      horizontal() && !Reverse ? widened * static_cast<float>(NUMBER_OF_COLUMNS) / reference.y : 1;
  // Centres a cell in its widened slot. For a vertical list with room 1000, slot 240 and offset 20
  // there are 4 columns of 250; the cell itself is 240 - 40 = 200 wide, so the offset becomes 25.
  // This reads the old slot, so it must come before the slot is replaced.
  offset = factor * (widened - (slot - 2 * offset)) / 2;
  slot = factor * widened;
  NUMBER_OF_COLUMNS = columns;
}

void ScrollableAreaController::CreateCellPool() {
  const int visibleCellsTotalCount = NUMBER_OF_COLUMNS * (visibleCellsRowCount + 1);
  while (std::ssize(cellsInUse) < visibleCellsTotalCount) {
    const Ref<ScrollableCell> cell = Instantiate(cellPrefab, rect->content);
    cell->object()->SetLayer(object()->layer());
    cell->object()->SetLocalScale(cell->object()->localScale() * adaptationScale);
    cell->object()->SetActive(false);
    cellsInUse.push_back(cell);
  }
}

int ScrollableAreaController::rowCount() const {
  // Rounds up, so 7 items in 3 columns make 3 rows.
  return allCellsData
             ? (static_cast<int>(allCellsData->size()) + NUMBER_OF_COLUMNS - 1) / NUMBER_OF_COLUMNS
             : 0;
}

void ScrollableAreaController::InitializeWithData(std::vector<std::any> data) {
  allCellsData = std::move(data);
  const Vec2 size = GetContentSize();
  const auto rows = static_cast<float>(rowCount());
  rect->content->SetSize(horizontal() ? Vec2(cellWidth * rows, size.y)
                                      : Vec2(size.x, cellHeight * rows));

  initialIndex = 0;
  int index = 0;
  for (const Ref<ScrollableCell>& cell : cellsInUse) BindCell(*cell, index++);
  OrderCells();
}

void ScrollableAreaController::setContentAnchoredPosition(Vec2 position) {
  rect->content->SetAnchoredPosition(position);
  const Vec2 inside = Min(Max(rect->normalizedPosition(), Vec2(0)), Vec2(1));
  if (inside != rect->normalizedPosition()) rect->SetNormalizedPosition(inside);
  FollowContent();
}

float ScrollableAreaController::scrolled() const {
  const Vec3 position = rect->content->localPosition();
  return horizontal() ? position.x : position.y;
}

int ScrollableAreaController::CalculateCurrentIndex() const {
  const float way = scrolled() - initpostion;
  const int row = horizontal() ? -math::ToInt(way / cellWidth)
                  : Reverse    ? -math::ToInt(way / cellHeight)
                               : math::FloorToInt(way / cellHeight);
  // The upper bound keeps the last row of data in the last bound row: 10 rows with 4 visible stop
  // at 5, which binds 5 to 9. It is applied last, so a short list gives a negative row: 2 rows
  // give -3, which binds -3 to 1, and the rows below 0 are empty.
  return std::min(std::max(row, 0), rowCount() - visibleCellsRowCount - 1);
}

void ScrollableAreaController::FollowContent() {
  if (!allCellsData) return;
  const float moved = scrolled() - std::exchange(followedAt, scrolled());
  if (moved != 0) {
    lastMoved = moved;
    movedInFrame = Time::frame();
  }
  // Later rows lie further along the content's way for a list that grows downwards alone.
  const float towardsLaterRows = horizontal() || Reverse ? -moved : moved;
  if (towardsLaterRows != 0) towardsLater = towardsLaterRows > 0;
  const int wanted = CalculateCurrentIndex();
  if (wanted == initialIndex) return;
  // Rows that a long jump passes over are never seen.
  const int rowsInUse = visibleCellsRowCount + 1;
  // With 5 rows in use, a jump from row 0 to 100 sets this to 95, and the first loop binds rows
  // 100 to 104 in 5 steps instead of 100.
  initialIndex = std::clamp(initialIndex, wanted - rowsInUse, wanted + rowsInUse);
  while (initialIndex < wanted) UpdateContent(++initialIndex + visibleCellsRowCount, true);
  while (initialIndex > wanted) UpdateContent(--initialIndex, false);
  OrderCells();
}

std::optional<float> ScrollableAreaController::FramesToNextRow() const {
  // The content moves in the frame's updates, which may follow it more than once.
  if (lastMoved == 0 || Time::frame() - movedInFrame > 1) return std::nullopt;
  const float size = horizontal() ? cellWidth : cellHeight;
  // In rows, growing towards later ones.
  const float way = scrolled() - initpostion;
  const float rows = (horizontal() || Reverse ? -way : way) / size;
  const float towardsLaterRows = horizontal() || Reverse ? -lastMoved : lastMoved;
  // At 2.3 rows, a move towards later rows has 0.7 of a row left and a move back has 0.3; with
  // rows of 1000 and moves of 50 that is 14 or 6 frames.
  const float left = towardsLaterRows > 0 ? std::floor(rows) + 1 - rows : rows - std::floor(rows);
  return left * size / std::abs(lastMoved);
}

std::vector<std::any> ScrollableAreaController::ItemsBound() const {
  std::vector<std::any> items;
  for (const Ref<ScrollableCell>& cell : cellsInUse) {
    if (cell->DataObject().has_value()) items.push_back(cell->DataObject());
  }
  return items;
}

std::vector<std::any> ScrollableAreaController::ItemsBeside() const {
  std::vector<std::any> items;
  if (!allCellsData) return items;
  const int before = initialIndex - 1;
  // With first row 3 and 4 visible, rows 3 to 7 are bound, and 2 and 8 are beside them.
  const int after = initialIndex + visibleCellsRowCount + 1;
  for (const int row : towardsLater ? std::array{after, before} : std::array{before, after}) {
    for (int column = 0; column < NUMBER_OF_COLUMNS; ++column) {
      const int index = row * NUMBER_OF_COLUMNS + column;
      if (row >= 0 && index < std::ssize(*allCellsData)) items.push_back((*allCellsData)[index]);
    }
  }
  return items;
}

void ScrollableAreaController::UpdateContent(int rowIndex, bool scrollingPositive) {
  for (int column = 0; column < NUMBER_OF_COLUMNS; ++column) {
    const auto cell = scrollingPositive ? cellsInUse.begin() : std::prev(cellsInUse.end());
    // Splicing relinks the node without copying it, so the iterator still points to the same cell
    // for BindCell.
    cellsInUse.splice(scrollingPositive ? cellsInUse.end() : cellsInUse.begin(), cellsInUse, cell);
    BindCell(**cell, rowIndex * NUMBER_OF_COLUMNS + column);
  }
}

void ScrollableAreaController::BindCell(ScrollableCell& cell, int index) {
  const int rowIndex = index / NUMBER_OF_COLUMNS;
  const auto row = static_cast<float>(rowIndex);
  const auto column = static_cast<float>(index % NUMBER_OF_COLUMNS);
  const Vec2 offset =
      horizontal() ? Vec2(cellWidth * row, -cellHeight * column)
                   : Vec2(cellWidth * column, Reverse ? cellHeight * row : -cellHeight * row);
  // cellWidth and cellHeight already hold the scale, cellOffset does not.
  cell.object()->SetLocalPosition(Vec3(cellOffset * adaptationScale + offset, 0));

  const bool inData = index >= 0 && index < std::ssize(*allCellsData);
  cell.Init(this, inData ? (*allCellsData)[index] : std::any(), index);
  // Must follow Init, which sets the item. It runs for empty cells too, so an override has to cope
  // with no item.
  cell.ConfigureCellData();
}

void ScrollableAreaController::OrderCells() {
  // Later siblings are drawn on top, so going backwards leaves the first row above the rest, and
  // curPlayer then goes above that.
  for (const Ref<ScrollableCell>& cell : std::views::reverse(cellsInUse))
    cell->object()->MoveToLastSibling();
  if (curPlayer) curPlayer->MoveToLastSibling();
}
