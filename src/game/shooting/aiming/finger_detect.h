#pragma once

#include "engine/prelude.h"
#include "game/app/util/geometry.h"
#include "game/shooting/aiming/magic_num.h"
#include "game/shooting/shooter/shooter.h"

// The area round the crosshair that a thumb hides. A point enters through a small outline and
// stays in until it leaves a larger one, so that the answer does not flicker.
class AimPolygon {
 public:
  enum class Status { Outside, Entered, Staying };

  AimPolygon(float crosshair_radius, Hand handLike);

  void OnHandLikeChanged(Hand hand);
  Status inPolygon(Vec2 point);
  void Reset() { status = Status::Outside; }

 private:
  float radius;
  Orv::Util::Polygon2D inner;
  Orv::Util::Polygon2D outer;
  Status status = Status::Outside;
};

enum class CoverCrosshair { FullyCover, PartlyCover, Near, Far };

struct FingerCover {
  CoverCrosshair cover = CoverCrosshair::Far;
  float distance = 0;
  // The turn that would bring the crosshair out from under the finger.
  Vec2 expect_rotate;
};

// Tells how much of the crosshair a finger hides.
class FingerDetect {
 public:
  static constexpr float CrosshairRadius = MagicNum::CrossHair_Radius;

  FingerDetect(Ref<Camera> eye, Hand handLike)
      : eye(std::move(eye)), polygon(CrosshairRadius, handLike) {}

  // By distance alone; by the shape of a thumb.
  FingerCover detect(const Ref<SceneObject>& crosshair, Vec3 screenTouchPos,
                     Shooter::Shoot_Status phase) const;
  FingerCover detect(const Ref<SceneObject>& crosshair, Vec3 screenTouchPos, float aimRadio);

 private:
  Vec3 OffsetFrom(const Ref<SceneObject>& crosshair, Vec3 screenTouchPos) const;

  Ref<Camera> eye;
  AimPolygon polygon;
};
