/*
 * Turns a camera's settings into projections and rays, and converts points between the world, the
 * viewport and the screen. SizeAt underlies the conversions: it gives the width and height seen at
 * a distance, which viewport fractions are measured against. Enabled cameras sit in a shared list,
 * which `main` and `all` read and which the step at the end of a frame uses to note where each one
 * stood.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

constexpr float kNarrowestField = 0.01f;
constexpr float kWidestField = 179;

std::vector<Ref<Camera>>& EnabledCameras() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

// Keeps the tangent of half the angle above zero and finite; at 180 degrees the half angle would
// be 90, where it has no bound.
float SafeField(float degrees) { return math::Clamp(degrees, kNarrowestField, kWidestField); }

}  // namespace

REGISTER_COMPONENT(Camera);
REGISTER_FRAME_STEP(Phase::End, 0, Camera::NoteWhereTheyStand);

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background)
      .Field("viewport", &Camera::viewport)
      .Field("aspect", &Camera::aspect_)
      .Field("target", &Camera::target)
      .Field("replacementShader", &Camera::replacementShader)
      .Field("imageEffect", &Camera::imageEffect)
      .Field("depthTexture", &Camera::depthTexture);
}

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : EnabledCameras()) {
    if (camera && camera->object()->tag() == kMainTag) return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::all() {
  std::vector<Ref<Camera>> cameras = EnabledCameras();
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
    // False sorts before true, so the negation puts cameras with a target first. The sort is
    // stable, so equal depths keep the order in which the cameras were enabled.
    return std::pair(!camera->target, camera->depth);
  });
  return cameras;
}

std::optional<Vec3> Camera::NextEye() const {
  if (!nextStand) return std::nullopt;
  const Ref<SceneObject>& parent = object()->parent();
  // Worked out anew on each call, so it follows a moving parent. Without a parent the local
  // position is already the world's.
  return parent ? parent->PointToWorld(nextStand->localPosition) : nextStand->localPosition;
}

void Camera::OnEnable() { EnabledCameras().emplace_back(this); }

void Camera::OnDisable() {
  std::erase(EnabledCameras(), Ref<Camera>(this));
  // Otherwise a camera that is enabled again would report a place from before it was switched off.
  eyeAtFrameEnd_.reset();
}

void Camera::NoteWhereTheyStand() {
  for (const Ref<Camera>& camera : EnabledCameras()) {
    if (camera) camera->eyeAtFrameEnd_ = camera->object()->position();
  }
}

Rect Camera::pixelRect() const {
  const Vec2 whole = target ? Vec2(target->width(), target->height()) : Screen::size();
  // At least one pixel each way, so that `aspect` and ScreenToViewport never divide by zero.
  return {viewport.min() * whole, Max(viewport.size() * whole, Vec2::One())};
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  return aspect_ > 0 ? aspect_ : pixels.width / pixels.height;
}

Vec2 Camera::SizeAt(float distance) const {
  const float halfHeight = orthographic
                               ? orthographicSize
                               : distance * std::tan(SafeField(fieldOfView) * math::kDegToRad / 2);
  // At 60 degrees and a distance of 10 the half height is 10 * tan(30), about 5.77, so the view is
  // about 11.5 high. An orthographic camera spans the same at every distance.
  return Vec2(aspect(), 1) * (2 * halfHeight);
}

Mat4 Camera::projection() const {
  if (!orthographic) {
    return Mat4::Perspective(SafeField(fieldOfView), aspect(), nearPlane, farPlane);
  }
  const Vec2 half = SizeAt(0) / 2;
  return Mat4::Ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

View Camera::view() const { return {object()->position(), object()->rotation(), projection()}; }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = object()->DirectionToLocal(point - object()->position());
  const Vec2 size = SizeAt(local.z);
  // In perspective a point level with the eye has a span of zero, so it is placed in the middle
  // instead of being divided by that. Behind the eye the span is negative: the point comes out
  // mirrored, and only its negative z shows it.
  if (size.y == 0) return {0.5f, 0.5f, local.z};
  return {local.xy() / size + Vec2(0.5f), local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // The reverse of WorldToViewport: the offset from the middle times the span at that depth, then
  // turned into the world.
  const Vec3 local((point.xy() - Vec2(0.5f)) * SizeAt(point.z), point.z);
  return object()->position() + object()->DirectionToWorld(local);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
  const Rect pixels = pixelRect();
  return {(point.xy() - pixels.min()) / pixels.size(), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
  return {pixelRect().PointAt(point.xy()), point.z};
}

Ray Camera::ViewportRay(Vec2 point) const {
  // How far the ray drifts sideways for each unit forward. Orthographic rays run parallel, so
  // theirs is zero and only their starting points differ.
  const Vec2 slope = orthographic ? Vec2() : (point - Vec2(0.5f)) * SizeAt(1);
  return {ViewportToWorld({point, nearPlane}), object()->DirectionToWorld({slope, 1})};
}

}  // namespace engine
