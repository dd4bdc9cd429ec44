/*
 * Moves a content object behind its parent by drag, wheel, fling or a set position, and fills such
 * a content with a row or column of reused cells. Pointer calls change the anchored position at
 * once; LateUpdate then coasts unless a drag is on, and reports any move since the last frame.
 * Drag, wheel and coasting pass their target through Overshoot, which rests on Range.
 * RecyclingList reads the content's position each time it arranges, to choose which indexes its
 * slots show.
 */
#include "engine/ui/scroll_area.h"

#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// In units a second. Decay alone never brings the speed to zero, so Coast stops a fling below
// this.
constexpr float kRestingSpeed = 4;
// For each frame: how much of an overshoot is taken back, and how much of the speed lasts there.
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedKeptOutside = 0.6f;
// How much of the finger's way the content follows beyond its ends.
constexpr float kGiveOutside = 0.35f;
constexpr float kSpeedSmoothing = 0.3f;

}  // namespace

REGISTER_COMPONENT(ScrollArea);
REGISTER_COMPONENT(RecyclingList);

void ScrollArea::Describe(Type<ScrollArea>& type) {
  type.Field("content", &ScrollArea::content)
      .Field("horizontal", &ScrollArea::horizontal)
      .Field("vertical", &ScrollArea::vertical)
      .Field("limit", &ScrollArea::limit)
      .Field("inertia", &ScrollArea::inertia)
      .Field("decelerationRate", &ScrollArea::decelerationRate);
}

Rect ScrollArea::Range() const {
  const Rect view = content->parent()->rect();
  const Vec2 scale = content->localScale().xy();
  // Content that is smaller than the viewport rests where its pivot points.
  const Vec2 size = Max(content->size() * scale, view.size());
  const Vec2 anchor = content->localPosition().xy() - content->anchoredPosition();
  // Here the content's low edges meet the viewport's; the other end is lower by what does not fit.
  // A viewport 100 wide from 0 and content 300 wide, with pivot and anchor at 0, give -200 to 0.
  const Vec2 highest = view.min() + size * content->pivot() - anchor;
  return Rect::MinMax(highest - (size - view.size()), highest);
}

// Signed distance outside the range, zero within it and along an axis that does not scroll.
// Subtracting it brings a position to the nearest end.
Vec2 ScrollArea::Overshoot(Vec2 position) const {
  if (limit == ScrollLimit::None) return {};
  const Rect range = Range();
  return (position - Min(Max(position, range.min()), range.max())) * Axes();
}

Vec2 ScrollArea::normalizedPosition() const {
  const Rect range = Range();
  const Vec2 way = range.max() - content->anchoredPosition();
  // An axis with nothing to scroll gives 0 instead of a division by zero.
  return {range.width > 0 ? way.x / range.width : 0, range.height > 0 ? way.y / range.height : 0};
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
  if (horizontal) SetHorizontalPosition(position.x);
  if (vertical) SetVerticalPosition(position.y);
}

// Undoes normalizedPosition: 0.25 in a range of -200 to 0 is the point at 0.75, so -50. The value
// is not clamped. The axis loses its speed too, or Coast would carry it on from there.
void ScrollArea::SetNormalizedAxis(int axis, float value) {
  const Vec2 wanted = Range().PointAt(Vec2(1 - value));
  const Vec2 now = content->anchoredPosition();
  content->SetAnchoredPosition(axis == 0 ? Vec2(wanted.x, now.y) : Vec2(now.x, wanted.y));
  (axis == 0 ? velocity.x : velocity.y) = 0;
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity = {};
  // Measured from where the pointer was before this event, so that the first stretch of the drag
  // counts.
  grip_ = content->anchoredPosition() -
          Ui::ScreenToLocal(content->parent(), event.position - event.delta) * Axes();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 position = grip_ + Ui::ScreenToLocal(content->parent(), event.position) * Axes();
  const float give = limit == ScrollLimit::Elastic ? kGiveOutside : 0;
  // Elastic turns 100 beyond the end into 35. Starting from grip_ each time keeps this damping
  // from compounding between events.
  content->SetAnchoredPosition(position - Overshoot(position) * (1 - give));
}

void ScrollArea::OnWheel(const PointerEvent& event) {
  if (dragging_ || !content) return;
  // How far the view moves: right and up are positive. Down also means right in a row.
  const bool row = horizontal && !vertical;
  const Vec2 view(event.delta.x - (row ? event.delta.y : 0), event.delta.y);
  // Subtracting two converted points leaves a distance in the parent's units, without its origin.
  const Vec2 way = Ui::ScreenToLocal(content->parent(), event.position + view) -
                   Ui::ScreenToLocal(content->parent(), event.position);
  const Vec2 position = content->anchoredPosition() - way * Axes();
  velocity = {};
  content->SetAnchoredPosition(position - Overshoot(position));
}

void ScrollArea::OnDisable() {
  // If this stayed set, Coast and the wheel would do nothing once the area is enabled again.
  dragging_ = false;
  velocity = {};
}

void ScrollArea::Coast() {
  // The power makes the decay independent of the frame rate: at 60 frames a second, 0.135 keeps
  // about 0.967 per frame.
  velocity = velocity * Axes() * std::pow(decelerationRate, Time::realDelta());
  if (!inertia || velocity.length() < kRestingSpeed) velocity = {};
  Vec2 position = content->anchoredPosition() + velocity * Time::realDelta();
  const Vec2 overshoot = Overshoot(position);
  if (overshoot.sqrLength() > 0) {
    // An elastic overshoot of 50 shrinks to 40, then 32; within one unit it is taken back whole,
    // ending the creep. Clamped content goes straight to its end and stops.
    const bool springs = limit == ScrollLimit::Elastic && overshoot.sqrLength() > 1;
    position -= overshoot * (springs ? kSpringBack : 1);
    velocity *= springs ? kSpeedKeptOutside : 0;
  }
  if (position != content->anchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollArea::LateUpdate() {
  if (!content) return;
  if (!dragging_) Coast();
  // Comparing positions notices moves made by any route. The new one is stored before the event,
  // so a handler's own move is reported next frame.
  const Vec2 moved = content->anchoredPosition() - lastPosition_;
  lastPosition_ = content->anchoredPosition();
  // A finger held still leaves 0.7 of the speed each frame, so resting before letting go ends the
  // fling.
  if (dragging_) velocity = Lerp(velocity, moved / Time::realDelta(), kSpeedSmoothing);
  if (moved.sqrLength() > 0) onValueChanged(normalizedPosition());
}

void RecyclingList::Describe(Type<RecyclingList>& type) {
  type.Field("cell", &RecyclingList::cell_)
      .Field("count", &RecyclingList::count_)
      .Field("spacing", &RecyclingList::spacing_);
}

void RecyclingList::SetCount(int count) {
  count_ = std::max(count, 0);
  // No item has index -1, so Arrange treats each slot as changed and updates its cells again.
  for (Slot& slot : slots_) slot.index = -1;
  if (activeAndEnabled()) Arrange();
}

void RecyclingList::SetCell(const Ref<SceneObject>& cell) {
  // The slots are emptied before the copies are destroyed; the next Arrange makes new ones.
  for (const Slot& slot : std::exchange(slots_, {})) DestroyNow(slot.object);
  cell_ = cell;
}

float RecyclingList::Stride(const ScrollArea& area) const {
  // At least 1, because Arrange divides by it.
  return std::max(1.0f, (area.horizontal ? cell_->size().x : cell_->size().y) + spacing_);
}

void RecyclingList::ScrollTo(int index) {
  const Ref<ScrollArea> area = GetComponent<ScrollArea>();
  const Vec2 view = area->content->parent()->size();
  const float hidden = count_ * Stride(*area) - (area->horizontal ? view.x : view.y);
  // Brings the item to the leading edge: 20 strides of 50 in a view of 300 hide 700, so index 7
  // gives 0.5. Items near the end stop at 1.
  const float share = hidden > 0 ? math::Clamp01(index * Stride(*area) / hidden) : 0;
  area->SetNormalizedPosition({share, 1 - share});
}

void RecyclingList::Arrange() {
  if (!cell_) return;
  const Ref<ScrollArea> area = GetComponent<ScrollArea>();
  const Ref<SceneObject> content = area->content;
  const bool sideways = area->horizontal;
  const float stride = Stride(*area);
  const Vec2 size = content->size();
  content->SetSize(sideways ? Vec2(count_ * stride, size.y) : Vec2(size.x, count_ * stride));

  const Rect whole = content->rect();
  const Rect view(content->parent()->rect().min() - content->localPosition().xy(),
                  content->parent()->size());
  const float passed = sideways ? view.xMin() - whole.xMin() : whole.yMax() - view.yMax();
  const int first = std::max(0, math::FloorToInt(passed / stride));
  // One more than fills the view, as cells can be cut at both edges: 300 with a stride of 50 needs
  // 7.
  const int fitting = math::CeilToInt((sideways ? view.width : view.height) / stride) + 1;
  while (std::ssize(slots_) < std::min(fitting, count_)) {
    slots_.push_back({Instantiate(cell_, content)});
  }

  const int slotCount = static_cast<int>(slots_.size());
  // Near the end the window stops at the last items: 20 items in 7 slots start at 13 at most.
  const int start = std::min(first, std::max(0, count_ - slotCount));
  for (int index = start; index < start + slotCount; ++index) {
    // A copy, as the old index is needed below. The remainder keeps an item in its slot while it
    // stays in the window: with 7 slots, going from start 3 to 4 only turns item 3's slot into
    // item 10's.
    const Slot before = slots_[index % slotCount];
    slots_[index % slotCount].index = index;
    before.object->SetActive(index < count_);
    if (index >= count_) continue;
    const float along = (index + 0.5f) * stride;
    const Vec2 centre = sideways ? Vec2(whole.xMin() + along, whole.center().y)
                                 : Vec2(whole.center().x, whole.yMax() - along);
    // The local position places the pivot, so the offset to the cell's own centre is taken off.
    before.object->SetLocalPosition(Vec3(centre - before.object->rect().center(), 0));
    if (before.index == index) continue;
    for (const Ref<ListCell>& cell : before.object->Components<ListCell>())
      cell->onUpdateItem(index);
  }
}

}  // namespace engine
