#include "driver/on_screen.h"

#include <functional>
#include <optional>

#include "driver/find.h"
#include "engine/anim/animation.h"
#include "engine/core/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"

namespace driver {
namespace {

// Rectangles are sums of floats: a hair past an edge is still on it.
constexpr float kSlack = 0.5f;

struct Seen {
  SceneObject& object;
  const Canvas& canvas;
  const CanvasState& state;
  float alpha;
};

// How much of a text or button shows, or 0 when it is no text or button, or shows nothing.
float ShownAlpha(const SceneObject& object, const CanvasState& state) {
  if (object.worldScale().x == 0 || object.worldScale().y == 0) return 0;
  if (const Ref<Text> label = object.GetComponent<Text>();
      label && label->enabled() && !label->text().empty()) {
    return label->alpha() * state.tint.a;
  }
  const Ref<Control> control = object.GetComponent<Control>();
  return control && control->enabled() ? state.tint.a : 0;
}

// Every text and button of the panels on the screen. Canvases in the world follow what they
// stand on, and are no panels.
void ForEachShown(const std::function<void(const Seen&)>& visit) {
  for (const Ref<Canvas>& canvas : Canvas::Stack()) {
    if (Canvas::Of(canvas->object())->mode == CanvasMode::World) continue;
    WalkCanvas(*canvas, [&](SceneObject& object, const CanvasState& state) {
      if (state.tint.a <= 0) return false;
      if (const float alpha = ShownAlpha(object, state); alpha > 0) {
        visit({object, *canvas, state, alpha});
      }
      return true;
    });
  }
}

bool Within(const Rect& inner, const Rect& room, int axis) {
  return inner.min()[axis] >= room.min()[axis] - kSlack &&
         inner.max()[axis] <= room.max()[axis] + kSlack;
}

bool Within(const Rect& inner, const Rect& room) {
  return Within(inner, room, 0) && Within(inner, room, 1);
}

// The nearest object above that clips or scrolls what it holds, and its child that holds the
// object.
struct Viewport {
  Ref<SceneObject> view;
  Ref<SceneObject> content;
};

Viewport ViewportOf(SceneObject& object) {
  Ref<SceneObject> below;
  for (Ref<SceneObject> each(Ref(object.parent())); each; each = Ref(each->parent())) {
    const Ref<Mask> mask = each->GetComponent<Mask>();
    const Ref<ScrollArea> area = each->GetComponent<ScrollArea>();
    // Only a container can be moved to scroll: an object right under the view stays in it.
    if ((mask && mask->enabled()) || (area && area->enabled())) return {each, below};
    below = each;
  }
  return {};
}

// Whether what the viewport holds is larger than the viewport along that axis, so that it is moved
// there to show the rest.
bool Scrolls(const Canvas& canvas, const Viewport& viewport, int axis) {
  if (!viewport.content) return false;
  const Rect content = canvas.ScreenRectOf(*viewport.content);
  const Rect view = canvas.ScreenRectOf(*viewport.view);
  return content.size()[axis] > view.size()[axis] + kSlack;
}

bool PlaysOnce(SceneObject& object) {
  const Ref<Animation> animation = object.GetComponent<Animation>();
  if (!animation || !animation->enabled()) return false;
  return std::ranges::any_of(animation->states(), [](const ClipState& clip) {
    return clip.playing && clip.wrap != WrapMode::Loop && clip.wrap != WrapMode::PingPong;
  });
}

// A tween or a clip on its way moves the object or a panel that holds it, also while it waits to
// begin. Loops that never end, such as a pulse, leave it where it is.
bool OnItsWay(SceneObject& object) {
  for (Ref<SceneObject> each(&object); each; each = Ref(each->parent())) {
    if (Tween::IsMoving(each) || PlaysOnce(*each)) return true;
  }
  return false;
}

std::string Span(const Rect& rect) { return Format("{0} to {1}", rect.min(), rect.max()); }

std::optional<std::string> Fault(const Seen& seen) {
  const Rect drawn = DrawnRect(&seen.object);
  const Rect screen = Screen::safeArea();
  const std::optional<Rect> clip = seen.state.clip;
  const Rect room = clip.value_or(screen);
  const std::string name = PlainPath(seen.object);
  // Scrolled out of its clip: hidden, not off the screen.
  if (clip && !drawn.Expanded(-kSlack).Overlaps(*clip)) return std::nullopt;
  const Viewport viewport = ViewportOf(seen.object);
  for (int axis : {0, 1}) {
    if (Within(drawn, room, axis) || Scrolls(seen.canvas, viewport, axis)) continue;
    if (!clip) return Format("{0} spans {1}, past the screen {2}", name, Span(drawn), Span(screen));
    return Format("{0} spans {1}, cut by its clip {2}", name, Span(drawn), Span(room));
  }
  const Rect visible = drawn.Intersection(room);
  if (visible.empty() || Within(visible, screen)) return std::nullopt;
  return Format("{0} spans {1} in its clip {2}, past the screen {3}", name, Span(drawn), Span(room),
                Span(screen));
}

}  // namespace

Rect DrawnRect(const Ref<SceneObject>& object) {
  const Rect shown = Canvas::Of(object)->ScreenRectOf(*object);
  const Ref<Text> label = object->GetComponent<Text>();
  const Rect own = object->rect();
  if (!label || own.empty()) return shown;
  const Rect letters = label->lettersArea();
  const auto onScreen = [&](Vec2 local) { return shown.PointAt((local - own.min()) / own.size()); };
  return Rect::MinMax(onScreen(letters.min()), onScreen(letters.max()));
}

void OnScreenWatch::Snap() {
  before_ = std::move(last_);
  last_.clear();
  ForEachShown([&](const Seen& seen) {
    last_[&seen.object] = {seen.canvas.ScreenRectOf(seen.object), seen.alpha};
  });
}

std::vector<std::string> OnScreenWatch::Findings() const {
  std::vector<std::string> found;
  ForEachShown([&](const Seen& seen) {
    const Pose now{seen.canvas.ScreenRectOf(seen.object), seen.alpha};
    const auto last = last_.find(&seen.object);
    const auto before = before_.find(&seen.object);
    // Come, moved or faded since the frame before the last: still on its way.
    if (last == last_.end() || before == before_.end()) return;
    if (last->second != now || before->second != now) return;
    std::optional<std::string> fault = Fault(seen);
    if (fault && !OnItsWay(seen.object)) found.push_back(std::move(*fault));
  });
  return found;
}

}  // namespace driver
