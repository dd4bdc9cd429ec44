#pragma once

#include "engine/ui/pointer.h"

namespace engine {

// What happens at the content's ends.
enum class ScrollLimit { Elastic, Clamped, None };

// Lets a finger drag and fling `content` behind its parent, the viewport, which usually has a Mask.
class ScrollArea : public Component, public DragHandler, public WheelHandler {
 public:
  static void Describe(Type<ScrollArea>& type);

  // From (0, 0), showing the content's bottom left, to (1, 1), showing its top right.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x) { SetNormalizedAxis(0, x); }
  void SetVerticalPosition(float y) { SetNormalizedAxis(1, y); }
  void StopMovement() { velocity = {}; }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { dragging_ = false; }
  // Moves the content as far as the wheel turned, without going past its ends. Up shows what lies
  // above; in an area that only scrolls sideways, down shows what lies to the right.
  void OnWheel(const PointerEvent& event) override;

  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollLimit limit = ScrollLimit::Elastic;
  bool inertia = true;
  // The share of a fling's speed that is left after a second.
  float decelerationRate = 0.135f;
  Vec2 velocity;
  // With the normalised position, in each frame in which the content has moved.
  Event<Vec2> onValueChanged{this};

 private:
  void LateUpdate() override;
  void OnDisable() override;
  // The anchored positions that keep the viewport covered.
  Rect Range() const;
  Vec2 Overshoot(Vec2 position) const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  void SetNormalizedAxis(int axis, float value);
  void Coast();

  bool dragging_ = false;
  Vec2 grip_;
  Vec2 lastPosition_;
};

// For the component on a RecyclingList's cell.
class ListCell {
 public:
  virtual void onUpdateItem(int index) = 0;

 protected:
  ~ListCell() = default;
};

// Shows a long row or column in a ScrollArea with only as many cells as fit. It sits on the scroll
// area's object. Fields: cell (an object to copy), count, spacing.
class RecyclingList : public Component {
 public:
  static void Describe(Type<RecyclingList>& type);

  int count() const { return count_; }
  // These two make every visible cell draw itself again.
  void SetCount(int count);
  void SetCell(const Ref<SceneObject>& cell);
  void ScrollTo(int index);

 private:
  struct Slot {
    Ref<SceneObject> object;
    int index = -1;
  };

  void LateUpdate() override { Arrange(); }
  void Arrange();
  float Stride(const ScrollArea& area) const;

  Ref<SceneObject> cell_;
  int count_ = 0;
  float spacing_ = 0;
  std::vector<Slot> slots_;
};

}  // namespace engine
