/*
 * Goes through a canvas's objects depth first, adding up what groups, controls, masks and scroll
 * areas do, and hands the objects to a visitor with the sum. Drawing is one such visitor:
 * SubmitCanvases takes the canvases of Canvas::Stack() that belong to the list's camera and paints
 * their renderers and graphics. The state is passed by value, so what an object adds reaches
 * itself and its descendants but not its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include <unordered_map>

#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/render/renderer.h"
#include "engine/ui/brush.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_area.h"

namespace engine {
namespace {

// Alphas multiply, so 0.5 within 0.5 shows at 0.25. Once one group lets touches through, a group
// further in cannot stop them again.
void AddGroup(const CanvasGroup& group, CanvasState& state) {
  state.tint.a *= math::Clamp01(group.alpha());
  state.blocksRaycasts &= group.blocksRaycasts;
}

void AddControl(const Control& control, CanvasState& state) {
  state.tint *= control.tint();
  if (control.drawnScale() == 1) return;
  const SceneObject& object = *control.object();
  const Vec3 centre = object.PointToWorld(Vec3(object.rect().center(), 0));
  // Moves the centre to the origin, scales and moves it back: about a centre at x = 100, a scale
  // of 0.94 takes 110 to 109.4.
  state.squeeze =
      Mat4::TRS(centre, Quat(), Vec3::One() * control.drawnScale()) * Mat4::Translate(-centre);
}

// Moves the rest of the walk by less than half a pixel, so that the content's corner lies on one.
void SnapToPixels(const SceneObject& content, float pixelsPerUnit, CanvasState& state) {
  // Rounds the place after any squeeze from above, as that is where the corner is drawn.
  const Vec3 corner =
      state.squeeze ? state.squeeze->MultiplyPoint(content.position()) : content.position();
  const auto nearest = [pixelsPerUnit](float at) {
    // At 2 pixels to a unit, 10.3 becomes 21 / 2 = 10.5, a shift of 0.2.
    return std::round(at * pixelsPerUnit) / pixelsPerUnit;
  };
  const Vec3 shift(nearest(corner.x) - corner.x, nearest(corner.y) - corner.y, 0);
  if (shift == Vec3()) return;
  // The shift goes on the left, to act after the squeeze whose result it was measured from.
  state.squeeze = Mat4::Translate(shift) * state.squeeze.value_or(Mat4::Identity());
}

// What a component is to the walk, and to the painting after it.
enum class WalkRole : uint8_t { None, Canvas, Group, Control, ScrollArea, Mask };
enum class PaintRole : uint8_t { None, Renderer, Graphic };
struct Roles {
  WalkRole walk = WalkRole::None;
  PaintRole paint = PaintRole::None;
};

// Worked out once for each type of component: the walk meets every component of every canvas in
// every picture, and a cast through a deep hierarchy costs more than the rest of the walk.
Roles RolesOf(const Component& component) {
  static std::unordered_map<const TypeInfo*, Roles> known;
  const auto [found, isNew] = known.try_emplace(&component.type());
  if (!isNew) return found->second;
  Roles& roles = found->second;
  const Component* each = &component;
  // The first match wins, so the order counts for a type that fits several.
  roles.walk = dynamic_cast<const Canvas*>(each)        ? WalkRole::Canvas
               : dynamic_cast<const CanvasGroup*>(each) ? WalkRole::Group
               : dynamic_cast<const Control*>(each)     ? WalkRole::Control
               : dynamic_cast<const ScrollArea*>(each)  ? WalkRole::ScrollArea
               : dynamic_cast<const Mask*>(each)        ? WalkRole::Mask
                                                        : WalkRole::None;
  roles.paint = dynamic_cast<const Renderer*>(each)  ? PaintRole::Renderer
                : dynamic_cast<const Graphic*>(each) ? PaintRole::Graphic
                                                     : PaintRole::None;
  return roles;
}

// Adds the object's own components to the state before the visit, so a group, control or mask also
// works on what its own object draws.
void Walk(const Canvas& canvas, SceneObject& object, CanvasState state,
          const CanvasVisitor& visitor, float pixelsPerUnit) {
  if (&object == state.scrolled && pixelsPerUnit > 0) SnapToPixels(object, pixelsPerUnit, state);
  for (const Ref<Component>& component : object.componentList()) {
    const Component* each = component.get();
    const WalkRole role = RolesOf(*each).walk;
    if (role == WalkRole::Canvas) {
      const auto* inner = static_cast<const Canvas*>(each);
      // A canvas that overrides the sorting is walked in its own turn, and a disabled one hides
      // what is under it. This is asked before the general check for disabled components, which
      // would merely pass over it.
      if (inner != &canvas && (inner->overrideSorting || !inner->enabled())) return;
    } else if (role == WalkRole::None || !each->enabled()) {
      continue;
    } else if (role == WalkRole::Group) {
      AddGroup(*static_cast<const CanvasGroup*>(each), state);
    } else if (role == WalkRole::Control) {
      AddControl(*static_cast<const Control*>(each), state);
    } else if (role == WalkRole::ScrollArea) {
      state.scrolled = static_cast<const ScrollArea*>(each)->content.get();
    } else {
      const Rect area = canvas.ScreenRectOf(object);
      // The first mask meets itself and stays whole; one from 50 to 150 within one from 0 to 100
      // leaves 50 to 100.
      state.clip = area.Intersection(state.clip.value_or(area));
    }
  }
  // Refusing leaves out the children, while the siblings still get their turn.
  if (!visitor(object, state)) return;
  for (const Ref<SceneObject>& child : object.childList()) {
    if (child->activeSelf()) Walk(canvas, *child, state, visitor, pixelsPerUnit);
  }
}

void PaintGraphic(DrawList& list, const Canvas& canvas, Graphic& graphic,
                  const CanvasState& state) {
  // Texts and outlines may reach a little beyond their rectangles.
  constexpr float kOverhang = 40;
  const SceneObject& object = *graphic.object();
  if (graphic.color().a <= 0 || object.worldScale().x == 0) return;
  // Graphics out of sight are dropped by comparing them with the mask or, for an overlay, with the
  // safe area. For a camera without a mask there is no rectangle to test, so nothing is dropped
  // here.
  if (state.clip || !list.camera()) {
    const Rect visible = state.clip.value_or(Screen::safeArea());
    if (!canvas.ScreenRectOf(object).Expanded(kOverhang).Overlaps(visible)) return;
  }
  Brush brush(list, state.squeeze ? *state.squeeze * object.localToWorld() : object.localToWorld(),
              state.tint, {.material = graphic.material, .clip = state.clip},
              list.pixelScale() * canvas.scaleFactor());
  Guarded(&graphic, [&] { graphic.Paint(brush); });
}

bool ShowsOn(const Canvas& canvas, const DrawList& list) {
  if (Canvas::Of(canvas.object())->mode != CanvasMode::World) {
    // An overlay has no viewer and the overlays' list has no camera, so the two empty pointers
    // match.
    return canvas.viewer().get() == list.camera().get();
  }
  return list.camera() && list.camera()->cullingMask.Has(canvas.object()->layer());
}

void SubmitCanvases(DrawList& list) {
  for (const Ref<Canvas>& canvas : Canvas::Stack()) {
    if (!ShowsOn(*canvas, list)) continue;
    // Screen canvases share one place, so that nothing but their order sorts them.
    const bool inWorld = Canvas::Of(canvas->object())->mode == CanvasMode::World;
    list.BeginGroup(canvas->sortOrder,
                    inWorld ? canvas->object()->position() : list.view().position(), inWorld);
    const auto paint = [&](SceneObject& object, const CanvasState& state) {
      for (const Ref<Component>& component : object.componentList()) {
        const PaintRole role = RolesOf(*component).paint;
        if (role == PaintRole::Renderer) {
          list.Embed(*static_cast<Renderer*>(component.get()), state.clip, state.tint.a);
        } else if (role == PaintRole::Graphic) {
          auto* graphic = static_cast<Graphic*>(component.get());
          if (graphic->enabled() && state.tint.a > 0) PaintGraphic(list, *canvas, *graphic, state);
        }
      }
      return true;
    };
    // Zero turns the snapping off for a canvas in the world.
    WalkCanvas(*canvas, paint, inWorld ? 0 : list.pixelScale());
    list.EndGroup();
  }
}

}  // namespace

REGISTER_DRAW_SOURCE(SubmitCanvases);

void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visitor, float pixelsPerUnit) {
  CanvasState state;
  // A canvas nested under others starts its walk midway, so the groups above it are gathered here.
  // Their order does not matter, since the alphas multiply and one flag that is off turns off the
  // sum. Masks and controls above are not taken in.
  for (Ref<SceneObject> above = canvas.object()->parent(); above; above = Ref(above->parent())) {
    const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
    if (group && group->enabled()) AddGroup(*group, state);
  }
  Walk(canvas, *canvas.object(), state, visitor, pixelsPerUnit);
}

}  // namespace engine
