/*
 * Places the children of each enabled Layout once a frame, in the Layout phase. Every Layout adds
 * itself to one shared list in OnCreate, and ArrangeLayouts walks it backwards. Arrange measures
 * the children into column widths and row heights, fits the object to them if asked, and then sets
 * positions, so a child's size must be final before its parent's turn.
 */
#include "engine/ui/layout.h"

#include <numeric>

namespace engine {
namespace {

std::vector<Ref<Layout>> layouts;

// Inner layouts are made after those around them, and must know their sizes first.
void ArrangeLayouts() {
  std::erase(layouts, nullptr);
  for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
    if ((*layout)->activeAndEnabled()) (*layout)->Arrange();
  }
}

// The empty case stands apart because size() - 1 would wrap around. Sizes 10, 20 and 30 with a gap
// of 5 give 70.
float Span(const std::vector<float>& sizes, float gap) {
  return sizes.empty() ? 0 : std::reduce(sizes.begin(), sizes.end()) + gap * (sizes.size() - 1);
}

}  // namespace

REGISTER_COMPONENT(Layout);
REGISTER_COMPONENT(LayoutIgnore);
REGISTER_FRAME_STEP(Phase::Layout, 20, ArrangeLayouts);

void Layout::Describe(Type<Layout>& type) {
  type.Field("kind", &Layout::kind)
      .Field("columns", &Layout::columns)
      .Field("spacing", &Layout::spacing)
      .Field("padding", &Layout::padding)
      .Field("align", &Layout::align)
      .Field("fitWidth", &Layout::fitWidth)
      .Field("fitHeight", &Layout::fitHeight);
}

void Layout::OnCreate() { layouts.emplace_back(this); }

void Layout::Arrange() {
  std::vector<Ref<SceneObject>> items = object()->children();
  std::erase_if(items, [](const Ref<SceneObject>& item) {
    return !item->activeSelf() || item->GetComponent<LayoutIgnore>();
  });
  const size_t wanted = kind == LayoutKind::Row    ? items.size()
                        : kind == LayoutKind::Grid ? columns
                                                   : 1;
  // At least 1, as it divides below even when there are no items. Seven items in 3 columns make (7
  // + 2) / 3 = 3 rows.
  const size_t perRow = std::max<size_t>(1, std::min(wanted, items.size()));
  std::vector<float> widths(perRow);
  std::vector<float> heights((items.size() + perRow - 1) / perRow);
  for (size_t i = 0; i < items.size(); ++i) {
    widths[i % perRow] = std::max(widths[i % perRow], items[i]->size().x);
    heights[i / perRow] = std::max(heights[i / perRow], items[i]->size().y);
  }

  const Vec2 block(Span(widths, spacing.x), Span(heights, spacing.y));
  const Vec2 margins(padding.x + padding.z, padding.y + padding.w);
  // Must come before the corner is worked out, which reads the new size.
  if (fitWidth) object()->SetSize({block.x + margins.x, object()->size().y});
  if (fitHeight) object()->SetSize({object()->size().x, block.y + margins.y});

  const Vec2 alignment = FractionOf(align);
  const Vec2 corner = object()->rect().min() + Vec2(padding.x, padding.y) +
                      (object()->size() - margins - block) * alignment;
  // Starts one gap above the block, since each row first steps down by a gap and its height.
  Vec2 pen(corner.x, corner.y + block.y + spacing.y);
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 cell(widths[i % perRow], heights[i / perRow]);
    if (i % perRow == 0) pen = {corner.x, pen.y - spacing.y - cell.y};
    const Rect own = items[i]->rect();
    const Vec3 place(pen + (cell - own.size()) * alignment - own.min(),
                     items[i]->localPosition().z);
    if (place != items[i]->localPosition()) items[i]->SetLocalPosition(place);
    pen.x += cell.x + spacing.x;
  }
}

}  // namespace engine
