#pragma once

#include "engine/prelude.h"

// Opens the doors of a scene.
class SceneLoadInitialize : public Component {
 public:
  static void Describe(Type<SceneLoadInitialize>& type);
  // Plays the default clip of every animation under the node.
  static void PlayInitAni(const Ref<SceneObject>& node);

  void PlayInitAni() { CallAfter(delayTime, Bind(&SceneLoadInitialize::OpenDoors)); }

 private:
  void OpenDoors();

  // Holds the doors.
  Ref<SceneObject> mTrans;
  float delayTime = 1;
};

// Marks an object of the SceneObject table.
class SceneObjectScript : public Component {
 public:
  static void Describe(Type<SceneObjectScript>& type);

  int id = 0;
};

// Marks an object that is to be kept out of the obstacles.
class AddObstacleExclusive : public Component {};
