#pragma once

#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

namespace engine {
class Renderer;
}  // namespace engine

// A carousel over a row of items that stand SingleItemWidth apart under `transContent`. Its arrows,
// a swipe over its object or a notch of the mouse wheel move it by one item. A page is as wide as
// the view, so only the item on it and the one sliding in are drawn.
class ScrollView3DUtil : public Component, public DragHandler, public WheelHandler {
 public:
  enum class MoveDirection { None, Left, Right };

  static void Describe(Type<ScrollView3DUtil>& type);

  void SetMaxIndex(int count) { MaxIndex = count - 1; }
  // Jumps there at once.
  void SetIndex(int index);
  void MoveLeft() { OnArrow(-1); }
  void MoveRight() { OnArrow(+1); }
  // One step towards that item.
  void OnClickToJump(int index);

  float SingleItemWidth = 0;
  Ref<SceneObject> transContent;
  int CurIndex = 0;
  int MaxIndex = 0;
  // After every completed step or jump.
  Event<int> OnPageChange{this};

 private:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override {
    OnArrow(event.delta.y - event.delta.x < 0 ? 1 : -1);
  }
  void LateUpdate() override;
  void ShowItem(const Ref<SceneObject>& item, bool shown);

  void OnArrow(int step);
  void MoveToNext();
  bool CanStep(int step) const;
  void Step(int step, float seconds);
  void Arrive();

  // The least way that a swipe covers in one frame.
  float DragMinValue = 5;
  MoveDirection direction = MoveDirection::None;
  float maxDeltaX = 0;
  bool canMove = true;
  // The items off the view, with the renderers that were switched off for it.
  std::vector<std::pair<Ref<SceneObject>, std::vector<Ref<Renderer>>>> offView;
};
