#pragma once

#include <string>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

class FightFloatingWordContrl;

// A heads-up marker that pops up over a hit and follows that point while the camera moves. It
// stays where it was last placed until something hides it.
class EnergonItem : public Component {
 public:
  static void Describe(Type<EnergonItem>& type);

  void PalyFloatAni(Vec3 mHitPos);
  // Where a point of the world puts the marker in its canvas.
  Vec3 PlaceOf(Vec3 target) const;

  Ref<Camera> mCamera;
  float width = 640;
  float Height = 1136;

 private:
  void OnDestroy() override { follow.Kill(); }
  // For a clip or a script: "x,y,z".
  void PalyFloatAniAt(const std::string& point);
  Ref<Camera> Eye() const { return mCamera ? mCamera : Camera::main(); }

  Ref<Animation> ani;
  Ref<SceneObject> rect;
  Ref<FightFloatingWordContrl> floatContrl;
  Tween follow;
};
