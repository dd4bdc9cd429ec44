#pragma once

#include "engine/prelude.h"

// One icon of a FlyIconAnim. Speeds are in pixels a frame.
struct FlyIconData {
  void Stop() const { data->SetActive(false); }

  Ref<SceneObject> data;
  Vec2 end;
  // Towards the end.
  float speed = 0;
  // Along the direction of the burst.
  float ySpeed = 0;
  Vec2 direction;
};

// Bursts copies of an icon out of one point and lets them home in on another.
class FlyIconAnim : public Component {
 public:
  static void Describe(Type<FlyIconAnim>& type);

  void Play();
  // Ends every flight, and calls Complete.
  void Stop();

  // For each icon that arrives, and once when all have.
  Action<> ItemCall;
  Action<> Complete;

 private:
  void OnCreate() override { BaseRotate = Rotate; }
  void Update() override;
  void OnDestroy() override { Stop(); }

  // Answers whether the icon has arrived.
  bool Advance(FlyIconData& icon) const;

  Ref<SceneObject> ImgClone;
  Ref<SceneObject> Container;
  Ref<SceneObject> LocalPosStart;
  Ref<SceneObject> LocalPosEnd;
  int Count = 10;
  // The next burst's angle in radians; 0 draws one.
  float Rotate = 0;
  float SpeedUp = 1;
  float SpeedDown = 7;
  float SpeedMax = 60;
  // An icon this near has arrived.
  float CheckMax = 40;

  float BaseRotate = 0;
  std::vector<FlyIconData> DataList;
};
