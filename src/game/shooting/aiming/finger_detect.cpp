/*
 * Projects a touch to the depth of the crosshair and grades how far the finger hides it. Both
 * detect overloads start from the same world offset. One compares its length with multiples of the
 * crosshair radius and keeps no state. The other asks a hand-shaped outline whose answer depends
 * on its previous one, so it suits successive points of one touch.
 */
#include "game/shooting/aiming/finger_detect.h"

#include "engine/render/camera.h"

namespace {

// In crosshair radii.
constexpr float DrawFactor = 1.5f;
constexpr float AimFactor = 1;
constexpr float PartlyConverFactor = 2;
constexpr float NearFactor = 3.5f;
// Degrees.
constexpr float Rotate = 6;

// For the right hand.
constexpr float kInnerScale = 1.6f;
constexpr Vec2 kInner[] = {{1, 0},     {0, 2},     {-1.3f, 2.1f},  {-1.8f, 1.8f},
                           {-2.1f, 1}, {-1.3f, 0}, {-0.4f, -0.5f}, {0, -0.6f}};
constexpr float kOuterScale = 2.6f;
constexpr Vec2 kOuter[] = {{2, 0},         {1.5f, 1.5f},   {0, 2},  {-1.3f, 2.1f},
                           {-1.8f, 1.8f},  {-2.1f, 1},     {-2, 0}, {-2.1f, -1},
                           {-1.8f, -1.8f}, {-1.3f, -2.1f}, {0, -2}, {1.5f, -1.5f}};

// The shapes are drawn for the right hand, so the left hand gets its polygon from the inverse
// factory instead.
Orv::Util::Polygon2D Outline(std::span<const Vec2> shape, float scale, Hand hand) {
  std::vector<Vec2> vertices;
  for (const Vec2 vertex : shape) vertices.push_back(vertex * scale);
  if (hand == Hand::LeftHand) return Orv::Util::Inverse_Polygon2D::create(vertices);
  return Orv::Util::Polygon2D(vertices);
}

}  // namespace

AimPolygon::AimPolygon(float crosshair_radius, Hand handLike) : radius(crosshair_radius) {
  OnHandLikeChanged(handLike);
}

// Rebuilds both outlines but leaves the status alone. With a radius of 0.1 the inner vertex {0, 2}
// lands at y = 0.32 and the outer one at y = 0.52.
void AimPolygon::OnHandLikeChanged(Hand hand) {
  inner = Outline(kInner, radius * kInnerScale, hand);
  outer = Outline(kOuter, radius * kOuterScale, hand);
}

AimPolygon::Status AimPolygon::inPolygon(Vec2 point) {
  // A point between the two outlines counts as outside here, yet as staying once an earlier call
  // has entered.
  if (status == Status::Outside)
    return status = inner.PointInPolygon(point) ? Status::Entered : Status::Outside;
  return status = outer.PointInPolygon(point) ? Status::Staying : Status::Outside;
}

Vec3 FingerDetect::OffsetFrom(const Ref<SceneObject>& crosshair, Vec3 screenTouchPos) const {
  const Vec3 centre = crosshair->position();
  // A screen point needs a depth to become a world point. Taking the crosshair's own depth leaves
  // only the sideways gap between the two.
  return eye->ScreenToWorld(screenTouchPos.WithZ(eye->WorldToScreen(centre).z)) - centre;
}

FingerCover FingerDetect::detect(const Ref<SceneObject>& crosshair, Vec3 screenTouchPos,
                                 Shooter::Shoot_Status phase) const {
  const Vec3 offset = OffsetFrom(crosshair, screenTouchPos);
  const float distance = offset.length();
  const float radius =
      CrosshairRadius * (phase == Shooter::Shoot_Status::Drawing ? DrawFactor : AimFactor);
  // With a radius of 0.1 the cover is full below 0.1, partial below 0.2, near below 0.35 and far
  // from there on. While drawing, the limits are 0.15, 0.3 and 0.525.
  const float partly = PartlyConverFactor * radius;
  if (distance >= partly)
    return {
        distance < NearFactor * radius ? CoverCrosshair::Near : CoverCrosshair::Far, distance, {}};
  // The height of the finger sets the turn: -6 degrees level with the crosshair, towards -12 at
  // the upper edge and towards 0 at the lower one.
  return {distance < radius ? CoverCrosshair::FullyCover : CoverCrosshair::PartlyCover,
          distance,
          {-Rotate * offset.y / partly - Rotate, 0}};
}

FingerCover FingerDetect::detect(const Ref<SceneObject>& crosshair, Vec3 screenTouchPos,
                                 float aimRadio) {
  const Vec3 offset = OffsetFrom(crosshair, screenTouchPos);
  // The polygon is asked first so that its status follows the finger even when aimRadio alone
  // rules out cover.
  const bool covered = polygon.inPolygon(offset.xy()) != AimPolygon::Status::Outside &&
                       aimRadio < MagicNum::Render_Disappear_Radio_Out;
  return {covered ? CoverCrosshair::FullyCover : CoverCrosshair::Far, offset.length(), {}};
}
