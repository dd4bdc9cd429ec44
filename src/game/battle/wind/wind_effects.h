#pragma once

#include "engine/prelude.h"

// Lets the wind push the particles under it sideways.
class WindEffect : public Component {
 private:
  static constexpr float REV_WIND_FORCE = 2;

  void Start() override { StartTask(Blow()); }
  Task Blow();
};

// A buff icon that floats up for a moment whenever it is shown.
class WindBuffChangeAni : public Component {
 public:
  static void Describe(Type<WindBuffChangeAni>& type);

 private:
  void OnEnable() override;
  void Update() override;

  Ref<SceneObject> initPos;
};
