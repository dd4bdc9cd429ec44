#pragma once

#include "engine/prelude.h"

class AnimationPlayer;

// Marks a model's head, and how near a swarm must come to reach it.
class HeadPointDraw : public Component {
 public:
  static void Describe(Type<HeadPointDraw>& type);
  static float GetMax(Vec3 vector3);

  float GetRange() const { return s_range * GetMax(object()->localScale()); }

 private:
  float s_range = 0;
};

// The nodes of a model that its target works with.
struct TargetShapeData {
  static void Describe(Type<TargetShapeData>& type);

  Ref<SceneObject> center;
  // Plays the hit and death clips.
  Ref<SceneObject> HitDeathNode;
  // Plays the control clip, which moves the target.
  Ref<SceneObject> EventNodeName;
  Ref<AnimationPlayer> aniPlayer;
  Ref<SceneObject> effectRoot;
  Ref<HeadPointDraw> headPoint;
};

// On the root of every target model.
class TargetData : public Component {
 public:
  static void Describe(Type<TargetData>& type);

  TargetShapeData shape;
  // The row that the target was built from.
  int targetDataID = 0;
  int TargetScoreAreaGroupID = 1;
};
