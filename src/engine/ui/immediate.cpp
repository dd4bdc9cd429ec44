/*
 * Lets code describe an interface anew in every pass while real scene objects stay behind it.
 * RunPasses wraps OnInterface of the active views in Begin and End; a control call takes a place
 * from the layout, finds or makes its entry by key, and updates its object. State such as a tap, a
 * typed text or a scroll position is kept with the entry and handed to the caller in a later pass.
 * A stack of frames holds the layout: the surface at the bottom, with rows and scroll lists above.
 */
#include "engine/ui/immediate.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

// Remembers a tap on the button beside it until the next pass asks.
class ImmediateClick : public Component {
 public:
  void Mark() { clicked = true; }
  bool clicked = false;
};

std::vector<Ref<ImmediateView>>& Views() {
  static std::vector<Ref<ImmediateView>> views;
  return views;
}

// Top left places, y down, as anchored places on a parent whose top left is the origin.
void Place(SceneObject& object, const Rect& place) {
  object.SetAnchors({0, 1}, {0, 1});
  object.SetPivot({0, 1});
  object.SetAnchoredPosition({place.x, -place.y});
  object.SetSize(place.size());
}

}  // namespace

// Before the canvases are placed and the layouts arranged, so that a pass is drawn in its frame.
REGISTER_FRAME_STEP(Phase::Layout, -10, ImmediateView::RunPasses);

// What stays of a control from pass to pass. The parts are made when first needed, and an empty
// one means not made yet.
struct ImmediateUi::Entry {
  Ref<SceneObject> object;
  Ref<Image> image;
  Ref<::engine::Text> text;
  Ref<ImmediateClick> click;
  Ref<::engine::TextField> field;
  Ref<ScrollArea> scroll;
  Ref<SceneObject> content;
  int pass = -1;
  // What the caller gave last: a field's text, a list's position.
  std::string given;
  Vec2 givenScroll;
};

// One level of the layout: the surface, a row or a scroll list. Places count from the parent's top
// left, y down.
struct ImmediateUi::Frame {
  Ref<SceneObject> parent;
  // The start of the keys of what it holds. A row keeps that of the frame around it, and so shares
  // its names and sibling order.
  std::string key;
  // Where the automatic layout goes on, and how wide it may be.
  Vec2 cursor;
  float left = 0;
  float width = 0;
  bool row = false;
  float rowHeight = 0;
  // The lowest edge of what it holds.
  float bottom = 0;
  // What a scroll list shows, in its content's places; controls outside it are not made.
  Rect shown{-1e9f, -1e9f, 2e9f, 2e9f};
  Vec2 listSize;
  // Set for a scroll list alone; this tells it from a row when closing.
  Entry* list = nullptr;
};

// The names given so far under one parent, and the place of the next child among its siblings.
struct ImmediateUi::Scope {
  std::map<std::string, int, std::less<>> counts;
  int order = 0;
};

void ImmediateView::Describe(Type<ImmediateView>& type) {
  type.Field("sortOrder", &ImmediateView::sortOrder);
}

ImmediateView::ImmediateView() = default;
ImmediateView::~ImmediateView() = default;

void ImmediateView::OnEnable() {
  surface_ = SceneObject::Create("Interface", object());
  const Ref<Canvas> canvas = surface_->AddComponent<Canvas>();
  canvas->sortOrder = sortOrder;
  canvas->overrideSorting = true;
  ui_ = std::make_unique<ImmediateUi>(*this);
  Views().emplace_back(this);
}

// Also called from OnDestroy, so it has to bear a second run. The ui_ object stays, since
// RunPasses still calls End on it when a view is disabled in its own pass.
void ImmediateView::OnDisable() {
  std::erase(Views(), Ref<ImmediateView>(this));
  if (ui_) ui_->Clear();
  if (surface_) Destroy(surface_);
  surface_ = {};
}

void ImmediateView::OnDestroy() { OnDisable(); }

void ImmediateView::RunPasses() {
  std::erase(Views(), nullptr);
  // Goes over a copy, since a pass may switch views on or off and so change the list. The checks
  // below are for views that an earlier pass disabled or destroyed.
  for (const Ref<ImmediateView>& view : std::vector(Views())) {
    if (!view || !view->activeAndEnabled() || !view->surface_ || !view->ui_) continue;
    ImmediateUi& ui = *view->ui_;
    ui.Begin();
    Guarded(view.get(), [&] { view->OnInterface(ui); });
    ui.End();
  }
}

ImmediateUi::ImmediateUi(ImmediateView& view) : view_(&view) {}
ImmediateUi::~ImmediateUi() = default;

ImmediateSkin& ImmediateUi::skin() {
  static ImmediateSkin skin;
  return skin;
}

void ImmediateUi::Begin() {
  ++pass_;
  color = Color::White();
  fontSize = 24;
  frames_.clear();
  // Counting starts again, so that the same calls get the same keys as in the last pass.
  scopes_.clear();
  const Ref<SceneObject>& surface = view_->surface();
  Frame& top = frames_.emplace_back();
  top.parent = surface;
  top.width = surface->size().x;
  top.listSize = surface->size();
}

void ImmediateUi::End() {
  // Lists that were left open close here, so that their content is still sized.
  while (frames_.size() > 1) frames_.back().list ? EndScrollList() : EndRow();
  // Hidden rather than destroyed: a control that is asked for again comes back with its state.
  for (auto& [key, entry] : entries_) {
    if (entry->object && entry->pass != pass_) entry->object->SetActive(false);
  }
}

void ImmediateUi::Clear() {
  entries_.clear();
  frames_.clear();
  scopes_.clear();
}

float ImmediateUi::LineHeight() const { return fontSize * 1.25f; }

float ImmediateUi::TextHeight(std::string_view text, float width) {
  std::string key = std::to_string(fontSize) + ' ' + std::to_string(width) + ' ';
  key += text;
  if (const auto known = heights_.find(key); known != heights_.end()) return known->second;
  // Long lists of messages would keep every text they ever showed.
  if (heights_.size() > 4096) heights_.clear();
  const float height =
      measure_.Measure(std::string(text), {.font = skin().font, .size = fontSize}, width).y;
  heights_.emplace(std::move(key), height);
  return height;
}

// Hands out the next place and moves the cursor on: down in a column, to the right in a row.
Rect ImmediateUi::Flow(Vec2 size) {
  Frame& frame = frames_.back();
  const float spacing = skin().spacing;
  if (!frame.row) {
    const Rect place(frame.cursor, size);
    frame.cursor.y += size.y + spacing;
    frame.bottom = std::max(frame.bottom, place.yMax());
    return place;
  }
  // The first control of a line is placed even if it is too wide, as a new line would not help.
  // With a left edge of 0 and a width of 300, 120 more at 200 makes 320 and starts a new line.
  if (frame.cursor.x > frame.left && frame.cursor.x + size.x > frame.left + frame.width) {
    frame.cursor = {frame.left, frame.cursor.y + frame.rowHeight + spacing};
    frame.rowHeight = 0;
  }
  const Rect place(frame.cursor, size);
  frame.cursor.x += size.x + spacing;
  frame.rowHeight = std::max(frame.rowHeight, size.y);
  frame.bottom = std::max(frame.bottom, place.yMax());
  return place;
}

bool ImmediateUi::Culled(const Rect& place) {
  Frame& frame = frames_.back();
  // Counted even when nothing is made, so that a list's content keeps its full height and can be
  // scrolled to its end.
  frame.bottom = std::max(frame.bottom, place.yMax());
  return !frame.shown.Overlaps(place);
}

// Marks the entry as used in this pass, which keeps End from hiding it. The returned reference
// stays good while others are added, because entries lie behind unique pointers.
ImmediateUi::Entry& ImmediateUi::Use(std::string_view kind, std::string_view name,
                                     const Rect& place) {
  Frame& frame = frames_.back();
  Scope& scope = scopes_[frame.key];
  std::string own = name.empty() ? std::string(kind) : std::string(name);
  // The same name twice in one list gets a number, so both stay known.
  const int seen = scope.counts[own]++;
  if (seen > 0) own += " " + std::to_string(seen);
  const std::string key = frame.key + "/" + own;

  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(key, std::make_unique<Entry>()).first;
  Entry& entry = *found->second;
  entry.pass = pass_;
  frame.bottom = std::max(frame.bottom, place.yMax());
  if (!entry.object) entry.object = SceneObject::Create(own, frame.parent);
  SceneObject& object = *entry.object;
  object.SetActive(true);
  Place(object, place);
  // Later controls lie above earlier ones.
  if (object.siblingIndex() != scope.order) object.SetSiblingIndex(scope.order);
  ++scope.order;
  return entry;
}

Ref<Text> ImmediateUi::TextOf(Entry& entry, Color textColor, bool leftAligned) {
  if (!entry.text) {
    // An object that already draws an image or holds a field gets its text on a child. Callers
    // that want both therefore run Paint first.
    const Ref<SceneObject> holder =
        entry.image || entry.field ? SceneObject::Create("Text", entry.object) : entry.object;
    if (holder != entry.object) holder->StretchToParent();
    entry.text = holder->AddComponent<::engine::Text>();
  }
  ::engine::Text& text = *entry.text;
  text.font = skin().font;
  text.size = fontSize;
  text.minSize = std::min(fontSize, 12.0f);
  text.align = leftAligned ? Alignment::TopLeft : Alignment::Center;
  text.shrink = !leftAligned;
  text.SetColor(textColor);
  return entry.text;
}

void ImmediateUi::Paint(Entry& entry, const Asset<Sprite>& sprite, Color tint) {
  if (!entry.image) entry.image = entry.object->AddComponent<Image>();
  if (entry.image->sprite() != sprite) entry.image->SetSprite(sprite);
  entry.image->SetColor(tint);
}

void ImmediateUi::Label(const Rect& place, std::string_view text, std::string_view name) {
  if (Culled(place)) return;
  Entry& entry = Use("Label", name, place);
  TextOf(entry, color, true)->SetText(std::string(text));
}

void ImmediateUi::Label(std::string_view text, Vec2 size, std::string_view name) {
  const Frame& frame = frames_.back();
  // A size of zero or less is worked out: about as wide as the text in a row, or the full width in
  // a column, and then as high as the wrapped text but at least one line.
  if (size.x <= 0) {
    size.x =
        frame.row
            ? measure_.Measure(std::string(text), {.font = skin().font, .size = fontSize}, 0).x + 1
            : frame.width;
  }
  if (size.y <= 0) size.y = std::max(TextHeight(text, size.x), LineHeight());
  Label(Flow(size), text, name);
}

void ImmediateUi::Box(const Rect& place, std::string_view text, std::string_view name) {
  if (Culled(place)) return;
  Entry& entry = Use("Box", name, place);
  Paint(entry, skin().box, skin().boxColor);
  // A box that once had a text is still updated with an empty one, or the old would stay.
  if (!text.empty() || entry.text) TextOf(entry, color, false)->SetText(std::string(text));
}

void ImmediateUi::Box(std::string_view text, Vec2 size, std::string_view name) {
  if (size.x <= 0) size.x = frames_.back().width;
  if (size.y <= 0) size.y = LineHeight() + skin().padding.y * 2;
  Box(Flow(size), text, name);
}

bool ImmediateUi::Button(const Rect& place, std::string_view caption, std::string_view name) {
  if (Culled(place)) return false;
  // The caption serves as the name, so a button whose caption changes needs a name of its own to
  // keep its object and a waiting tap.
  Entry& entry = Use("Button", name.empty() ? caption : name, place);
  if (!entry.click) {
    Paint(entry, skin().button, skin().buttonColor);
    entry.click = entry.object->AddComponent<ImmediateClick>();
    const Ref<::engine::Button> button = entry.object->AddComponent<::engine::Button>();
    button->onClick.Add(entry.click->BindWeak(&ImmediateClick::Mark));
  }
  Paint(entry, skin().button, skin().buttonColor);
  TextOf(entry, color, false)->SetText(std::string(caption));
  // Reading clears the mark, so a tap between two passes is reported once.
  return std::exchange(entry.click->clicked, false);
}

bool ImmediateUi::Button(std::string_view caption, Vec2 size, std::string_view name) {
  if (size.x <= 0) {
    size.x = measure_.Measure(std::string(caption), {.font = skin().font, .size = fontSize}, 0).x +
             skin().padding.x * 2;
  }
  if (size.y <= 0) size.y = LineHeight() + skin().padding.y * 2;
  return Button(Flow(size), caption, name);
}

std::string ImmediateUi::TextField(const Rect& place, std::string_view text,
                                   std::string_view name) {
  if (Culled(place)) return std::string(text);
  Entry& entry = Use("Field", name, place);
  if (!entry.field) {
    Paint(entry, skin().field, skin().fieldColor);
    entry.field = entry.object->AddComponent<::engine::TextField>();
    TextOf(entry, skin().fieldTextColor, false);
    entry.text->object()->SetOffsets({12, 4}, {-12, -4});
    entry.field->SetLabel(entry.text);
    entry.field->SetText(std::string(text));
    entry.given = text;
  }
  Paint(entry, skin().field, skin().fieldColor);
  TextOf(entry, skin().fieldTextColor, false);
  // The caller's text is taken over when the caller changes it, not whenever it differs from the
  // field. If "a" was given and the player types "ab", passing "a" again leaves "ab" standing.
  if (text != entry.given) {
    entry.given = text;
    entry.field->SetText(std::string(text));
  }
  return entry.field->text();
}

std::string ImmediateUi::TextField(std::string_view text, Vec2 size, std::string_view name) {
  if (size.x <= 0) size.x = frames_.back().width;
  if (size.y <= 0) size.y = LineHeight() + skin().padding.y * 2;
  return TextField(Flow(size), text, name);
}

void ImmediateUi::Space(float pixels) {
  Frame& frame = frames_.back();
  (frame.row ? frame.cursor.x : frame.cursor.y) += pixels;
}

float ImmediateUi::remainingHeight() const {
  const Frame& frame = frames_.back();
  return std::max(0.0f, frame.listSize.y - frame.cursor.y);
}

void ImmediateUi::BeginRow() {
  const Frame& outer = frames_.back();
  Frame row = outer;
  row.row = true;
  row.left = outer.cursor.x;
  row.width = outer.left + outer.width - outer.cursor.x;
  row.rowHeight = 0;
  row.list = nullptr;
  frames_.push_back(std::move(row));
}

void ImmediateUi::EndRow() {
  if (frames_.size() < 2 || !frames_.back().row) return;
  Frame row = std::move(frames_.back());
  frames_.pop_back();
  Frame& outer = frames_.back();
  outer.bottom = std::max(outer.bottom, row.bottom);
  // Goes on under the row's last line; an empty row takes no height.
  outer.cursor.y = row.cursor.y + row.rowHeight + (row.rowHeight > 0 ? skin().spacing : 0);
}

Vec2 ImmediateUi::BeginScrollList(Vec2 scroll, Vec2 size, std::string_view name) {
  Frame& outer = frames_.back();
  if (size.x <= 0) size.x = outer.row ? outer.width / 2 : outer.width;
  if (size.y <= 0) size.y = std::max(outer.listSize.y - outer.cursor.y, LineHeight());
  const Rect place = Flow(size);
  Entry& entry = Use("List", name, place);
  if (!entry.scroll) {
    // Dark behind, so that the lines read over any picture.
    Paint(entry, {}, skin().boxColor);
    entry.object->AddComponent<Mask>();
    entry.content = SceneObject::Create("Content", entry.object);
    entry.scroll = entry.object->AddComponent<ScrollArea>();
    entry.scroll->content = entry.content;
    entry.scroll->horizontal = true;
    entry.scroll->limit = ScrollLimit::Clamped;
    // Unlike any position returned here, so that the first pass places the content.
    entry.givenScroll = {-1, -1};
  }
  // As with a field's text, the content moves when the caller changes the position; otherwise the
  // finger's place stands.
  if (scroll != entry.givenScroll) {
    entry.givenScroll = scroll;
    entry.content->SetAnchors({0, 1}, {0, 1});
    entry.content->SetPivot({0, 1});
    entry.content->SetAnchoredPosition({-scroll.x, scroll.y});
  }
  const Vec2 at = entry.content->anchoredPosition();
  // Turns the anchored place, where y goes up, back into a scroll position: (-30, 120) is (30,
  // 120). An overshoot below zero counts as zero.
  const Vec2 shown(std::max(0.0f, -at.x), std::max(0.0f, at.y));

  // What a list holds keeps clear of its edges.
  constexpr float kInset = 8;
  Frame list;
  list.parent = entry.content;
  // The object's name carries its number, so two lists of one name keep their contents apart.
  list.key = frames_.back().key + "/" + entry.object->name();
  list.cursor = Vec2(kInset, kInset);
  list.left = kInset;
  list.width = size.x - 2 * kInset;
  list.listSize = size;
  list.shown = Rect(shown, size);
  list.list = &entry;
  frames_.push_back(std::move(list));
  return shown;
}

void ImmediateUi::EndScrollList() {
  // Rows opened in the list have to be ended first; with one on top, the call does nothing.
  if (frames_.size() < 2 || !frames_.back().list) return;
  const Frame list = std::move(frames_.back());
  frames_.pop_back();
  Entry& entry = *list.list;
  const Vec2 at = entry.content->anchoredPosition();
  // The inset is added again at the far edges: a list of 300 by 200 whose lowest edge is 500 gets
  // a content of 300 by 508. It is never smaller than the list.
  entry.content->SetSize(
      Max(Vec2(list.left * 2 + list.width, list.bottom + list.left), list.listSize));
  // What the finger did stays; the caller passes it back as the next position.
  entry.givenScroll = Vec2(std::max(0.0f, -at.x), std::max(0.0f, at.y));
}

}  // namespace engine
