/*
 * Pages through a row of items by shifting their parent one item width at a time. Arrows, taps and
 * swipes all end in Step, which locks further steps through canMove until the tween calls Arrive;
 * SetIndex moves at once and calls Arrive itself. LateUpdate separately turns off the renderers of
 * items outside the view and remembers them in offView.
 */
#include "game/lobby/widgets/scroll_view_3d_util.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"

namespace {

constexpr float kArrowSeconds = 0.25f;
constexpr float kSwipeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ScrollView3DUtil);

void ScrollView3DUtil::Describe(Type<ScrollView3DUtil>& type) {
  using Self = ScrollView3DUtil;
  type.Field("SingleItemWidth", &Self::SingleItemWidth)
      .Field("transContent", &Self::transContent)
      .Field("DragMinValue", &Self::DragMinValue)
      .Method("MoveLeft", &Self::MoveLeft)
      .Method("MoveRight", &Self::MoveRight);
}

void ScrollView3DUtil::SetIndex(int index) {
  if (index < 0 || index > MaxIndex) return;
  CurIndex = index;
  transContent->SetLocalPosition(transContent->localPosition() -
                                 Vec3(SingleItemWidth * static_cast<float>(index), 0, 0));
  Arrive();
}

void ScrollView3DUtil::LateUpdate() {
  // A width of 0 would make the division below meaningless.
  if (!transContent || SingleItemWidth <= 0) return;
  const float scrolled = transContent->localPosition().x;
  for (int i = 0; i < transContent->childCount(); ++i) {
    const Ref<SceneObject> item = transContent->Child(i);
    // A hidden item shows nothing to count.
    if (!item->activeSelf()) continue;
    // An item a whole page or more from the middle lies beyond the edge of the view.
    const float pages = (item->localPosition().x + scrolled) / SingleItemWidth;
    // With a width of 4 and the content at -4, an item at 8 is exactly one page away and hidden;
    // at -5 it is 0.75 away and shown.
    ShowItem(item, std::abs(pages) < 1);
  }
}

void ScrollView3DUtil::ShowItem(const Ref<SceneObject>& item, bool shown) {
  const auto hidden =
      std::ranges::find(offView, item, [](const auto& entry) { return entry.first; });
  // Nothing to do if the item is already in the wanted state; being listed in offView means
  // hidden.
  if (shown == (hidden == offView.end())) return;
  if (shown) {
    for (const Ref<Renderer>& renderer : hidden->second) {
      if (renderer) renderer->SetEnabled(true);
    }
    offView.erase(hidden);
    return;
  }
  std::vector<Ref<Renderer>> drawn = item->ComponentsInChildren<Renderer>();
  // Renderers that were already off are not recorded, so they stay off when the item returns.
  std::erase_if(drawn, [](const Ref<Renderer>& renderer) { return !renderer->enabled(); });
  for (const Ref<Renderer>& renderer : drawn) renderer->SetEnabled(false);
  offView.emplace_back(item, std::move(drawn));
}

bool ScrollView3DUtil::CanStep(int step) const {
  return canMove && CurIndex + step >= 0 && CurIndex + step <= MaxIndex;
}

void ScrollView3DUtil::OnArrow(int step) {
  if (!CanStep(step)) return;
  PlaySound("SE_CHANGEWEAPON");
  Step(step, kArrowSeconds);
}

// Moves one step towards the tapped item, however far it is: from 1, a tap on 4 leads to 2.
void ScrollView3DUtil::OnClickToJump(int index) {
  const int step = index < CurIndex ? -1 : 1;
  if (index != CurIndex && CanStep(step)) Step(step, kArrowSeconds);
}

void ScrollView3DUtil::Step(int step, float seconds) {
  canMove = false;
  // CurIndex names the target page while the tween still runs.
  CurIndex += step;
  const float x = transContent->localPosition().x - SingleItemWidth * static_cast<float>(step);
  Tween::LocalMoveX(transContent, x, seconds)
      .Ease(Easing::OutQuad)
      .OnComplete(BindWeak(&ScrollView3DUtil::Arrive));
}

void ScrollView3DUtil::Arrive() {
  // After a tween the lock is still on here, so a step requested by the callback is refused.
  OnPageChange(CurIndex);
  canMove = true;
}

void ScrollView3DUtil::OnBeginDrag(const PointerEvent& event) {
  // Only the first movement sets the direction; turning back later does not change it.
  direction = event.delta.x > 0   ? MoveDirection::Right
              : event.delta.x < 0 ? MoveDirection::Left
                                  : MoveDirection::None;
  OnDrag(event);
}

void ScrollView3DUtil::OnDrag(const PointerEvent& event) {
  // Keeps the largest single movement, not the distance: 4, 6 and 5 give 6.
  maxDeltaX = std::max(maxDeltaX, std::abs(event.delta.x));
}

void ScrollView3DUtil::OnEndDrag(const PointerEvent& event) {
  OnDrag(event);
  // The reset to 0 keeps this drag from counting towards the next.
  if (std::exchange(maxDeltaX, 0) > DragMinValue) MoveToNext();
}

void ScrollView3DUtil::MoveToNext() {
  // Dragging right brings in the previous page.
  const int step = direction == MoveDirection::Right ? -1 : 1;
  if (direction != MoveDirection::None && CanStep(step)) Step(step, kSwipeSeconds);
}
