/*
 * Turns drags and wheel notches into a page index and glides the area to that page.
 * InitializeWithData must come first, since it fills posList, against which PageTo and SetPage
 * check their index. PageTo sets the target, and Update moves towards it frame by frame until the
 * glide is over or a drag begins.
 */
#include "game/lobby/map/page_view.h"

REGISTER_COMPONENT(PageView);

void PageView::Describe(Type<PageView>& type) {
  type.Extends<ScrollableAreaController>()
      .Field("smooting", &PageView::smooting)
      .Field("sensitivity", &PageView::sensitivity);
}

void PageView::InitializeWithData(std::vector<std::any> data) {
  Init();
  ScrollableAreaController::InitializeWithData(std::move(data));
  initialPosList();
}

void PageView::initialPosList() {
  const int last = std::max(rowCount() - 1, 1);
  posList.clear();
  for (int page = 0; page <= last; ++page)
    posList.push_back(static_cast<float>(page) / static_cast<float>(last));
}

void PageView::Update() {
  ScrollableAreaController::Update();
  updatePos();
}

void PageView::updatePos() {
  if (isDrag || stopMove) return;
  startTime += Time::delta();
  const float share = startTime * smooting;
  // Starts from the present position, not from where the glide began, so a share of 0.5 halves
  // what is left rather than the whole way.
  rect->SetHorizontalPosition(math::Lerp(rect->normalizedPosition().x, targethorizontal, share));
  stopMove = share >= 1;
}

void PageView::PageTo(int index) {
  if (index < 0 || index >= std::ssize(posList)) return;
  SetPageIndex(index);
  targethorizontal = posList[index];
  startTime = 0;
  isDrag = stopMove = false;
}

void PageView::SetPage(int index) {
  if (index < 0 || index >= std::ssize(posList)) return;
  rect->SetHorizontalPosition(posList[index]);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  // Listeners hear of a page once, and from PageTo they hear when its glide starts, not when it
  // arrives.
  if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void PageView::OnBeginDrag(const PointerEvent& event) {
  if (!rect) return;
  isDrag = true;
  startDragHorizontal = rect->normalizedPosition().x;
}

void PageView::OnEndDrag(const PointerEvent& event) {
  if (!isDrag) return;
  const int pages = rowCount();
  const float offset =
      (rect->normalizedPosition().x - startDragHorizontal) * static_cast<float>(pages);
  int step = math::ToInt(offset);
  // A drag of under a page: with sensitivity 0.7, an offset of 0.4 gives floor(1.1), one page on,
  // and -0.4 one page back. With 0 the area glides back to the page it left.
  if (step == 0) step = math::FloorToInt(std::abs(offset) + sensitivity) * (offset > 0 ? 1 : -1);
  PageTo(std::max(std::min(currentPageIndex + step, pages - 1), 0));
}

void PageView::OnWheel(const PointerEvent& event) {
  if (isDrag) return;
  // Down, or right, shows the next page.
  const float turn = event.delta.y - event.delta.x;
  const int step = turn < 0 ? 1 : -1;
  PageTo(std::clamp(currentPageIndex + step, 0, std::max(rowCount() - 1, 0)));
}
