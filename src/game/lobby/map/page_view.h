#pragma once

#include "game/lobby/map/scrollable_area_controller.h"

// A horizontal area whose cells are whole pages. A drag snaps to a page, and the mouse wheel turns
// one page at a time.
class PageView : public ScrollableAreaController, public DragHandler, public WheelHandler {
 public:
  static void Describe(Type<PageView>& type);

  // Needs no Init before it.
  void InitializeWithData(std::vector<std::any> data) override;
  // These two ignore a page that does not exist. The first glides, the second jumps.
  void PageTo(int index);
  void SetPage(int index);
  int currentPage() const { return currentPageIndex; }

  Event<int> OnPageChanged{this};

 private:
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void initialPosList();
  void updatePos();
  void SetPageIndex(int index);

  // A snap takes 1 / smooting seconds.
  float smooting = 4;
  // The share of a page that a short drag is given for free.
  float sensitivity = 0;

  // Each page's normalised position.
  std::vector<float> posList;
  int currentPageIndex = 0;
  float targethorizontal = 0;
  float startDragHorizontal = 0;
  float startTime = 0;
  bool isDrag = false;
  bool stopMove = true;
};
