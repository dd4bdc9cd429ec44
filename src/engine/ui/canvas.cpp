/*
 * Fits root canvases to the screen or to their camera in the layout step, and turns points between
 * world, screen and object space. A nested canvas takes its viewer from the outermost canvas above
 * it, so much here starts with Of(). The shared list keeps the order of creation, from which
 * Stack() sorts what is drawn.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/screen.h"

namespace engine {
namespace {

// Oldest first.
std::vector<Ref<Canvas>> canvases;

void PlaceCanvases() {
  std::erase(canvases, nullptr);
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas->activeAndEnabled()) canvas->Place();
  }
}

Vec2 SeenBy(const Ref<Camera>& eye, Vec3 world) {
  return (eye ? eye->WorldToScreen(world) : world).xy();
}

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);
REGISTER_FRAME_STEP(Phase::Layout, 0, PlaceCanvases);

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("mode", &Canvas::mode)
      .Field("camera", &Canvas::camera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("sortOrder", &Canvas::sortOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("match", &Canvas::match);
}

void Canvas::OnCreate() { canvases.emplace_back(this); }

// Asks the parent first, so the highest canvas wins and the object's own counts only with none
// above. An empty object ends the climb.
Ref<Canvas> Canvas::Of(const Ref<SceneObject>& object) {
  if (!object) return {};
  const Ref<Canvas> outer = Of(object->parent());
  return outer ? outer : object->GetComponent<Canvas>();
}

std::vector<Ref<Canvas>> Canvas::Stack() {
  std::vector<Ref<Canvas>> stack;
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas && canvas->activeAndEnabled() && (canvas->overrideSorting || canvas->isRoot())) {
      stack.push_back(canvas);
    }
  }
  // False sorts before true, so canvases seen by a camera lie under overlays: (false, 5, 9) comes
  // before (true, 0, -1). The sort has to be stable to keep the order of creation among equals.
  std::ranges::stable_sort(stack, {}, [](const Ref<Canvas>& canvas) {
    const Ref<Camera> viewer = canvas->viewer();
    return std::tuple(!viewer, viewer ? viewer->depth : 0, canvas->sortOrder);
  });
  return stack;
}

bool Canvas::isRoot() const { return !Of(object()->parent()); }

Ref<Camera> Canvas::viewer() const {
  const Ref<Canvas> root = Of(object());
  if (root->mode == CanvasMode::Overlay) return {};
  // A Camera canvas without a camera answers with its empty one, while a World canvas falls back
  // to the main camera.
  return root->camera || root->mode == CanvasMode::Camera ? root->camera : Camera::main();
}

float Canvas::scaleFactor() const {
  if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
  // A weighted geometric mean: ratios of 1 and 4 with a match of 0.5 give 1 * 2 = 2.
  return std::pow(Screen::kWidth / referenceSize.x, 1 - match) *
         std::pow(Screen::kHeight / referenceSize.y, match);
}

void Canvas::Place() {
  SceneObject& top = *object();
  if (!isRoot()) {
    // Once moved under another canvas, it gives up its fitted pose a single time; later calls
    // leave it alone.
    if (std::exchange(placed_, false)) top.ResetLocalPose();
    return;
  }
  if (mode == CanvasMode::World) return;

  Vec3 position(Screen::centre(), 0);
  Quat rotation;
  float scale = scaleFactor();
  if (const Ref<Camera> eye = viewer()) {
    position = eye->object()->position() + eye->object()->forward() * planeDistance;
    rotation = eye->object()->rotation();
    // One pixel covers the view's height at the plane divided by the screen's: 10 units over 1000
    // pixels, with a factor of 2, make a scale of 0.02.
    scale *= eye->SizeAt(planeDistance).y / Screen::kHeight;
  }
  const Vec2 size = Screen::size() / scaleFactor();
  if (std::exchange(placed_, true) && top.position() == position && top.rotation() == rotation &&
      top.worldScale().x == scale && top.size() == size) {
    return;
  }
  // The parent's scale is divided out: 2 wanted under a parent of 0.5 needs a local 4.
  const float outerScale = top.parent() ? top.parent()->worldScale().x : 1;
  top.SetPivot({0.5f, 0.5f});
  top.SetSize(size);
  top.SetLocalScale(outerScale != 0 ? scale / outerScale : scale);
  top.SetRotation(rotation);
  top.SetPosition(position);
}

Vec2 Canvas::ToScreen(Vec3 world) const { return SeenBy(viewer(), world); }

// Cuts the ray through the screen point with the target's plane. A target flattened to nothing, or
// a ray that runs along the plane, has no answer.
std::optional<Vec2> Canvas::ToLocal(const SceneObject& target, Vec2 screen) const {
  if (target.worldScale().x == 0 || target.worldScale().y == 0) return std::nullopt;
  const Ref<Camera> eye = viewer();
  const Ray ray = eye ? eye->ScreenRay(screen) : Ray(Vec3(screen, 0), Vec3::Forward());
  const float facing = Dot(ray.direction, target.forward());
  if (math::Approximately(facing, 0)) return std::nullopt;
  const float distance = Dot(target.position() - ray.origin, target.forward()) / facing;
  return target.PointToLocal(ray.PointAt(distance)).xy();
}

Rect Canvas::ScreenRectOf(const SceneObject& target) const {
  // Finding the viewer climbs to the root canvas, so it is found once for all four corners.
  const Ref<Camera> eye = viewer();
  const std::array<Vec3, 4> corners = target.worldCorners();
  Rect around(SeenBy(eye, corners[0]), Vec2());
  for (const Vec3& corner : corners) around = around.Union({SeenBy(eye, corner), Vec2()});
  return around;
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha_)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
