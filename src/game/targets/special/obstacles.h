#pragma once

#include <string>

#include "engine/prelude.h"
#include "game/targets/object/target_controller.h"

namespace engine {
class Animation;
class Button;
}  // namespace engine

// The panel that presents an obstacle before play, and says whether it may be shot.
class ObstacleInfo : public Component {
 public:
  static void Describe(Type<ObstacleInfo>& type);

  // Does nothing without a controller.
  void ShowObstacleCue(const std::string& name, const Ref<pellam::TargetController>& controller,
                       Action<> done);

 private:
  using ObstacleType = pellam::TargetController::ObstacleType;

  void Start() override;
  void LoadObstacleModel(std::string name);
  void ShowModel();
  void OnCloseExhibition();
  Task FlyHeart();
  void OnExhibitionComplete();

  Ref<Animation> animation;
  Ref<Button> btn;
  Ref<SceneObject> go_Obstacle;
  Action<> OnComplete;
  // Where the hostage's heart flies to.
  Ref<SceneObject> mTransPos;
  Ref<SceneObject> heart3D;
  ObstacleType obstacleType = ObstacleType::None;
  // Where the model stands.
  Ref<SceneObject> mTransPoint;
  TaskHandle cor;
};

// The fence in front of the player in a room battle. It shakes at each attack, and breaks with the
// last.
class FenceObstacleContrl : public Component {
 public:
  static void Describe(Type<FenceObstacleContrl>& type);

  void OnAttacked();
  void OnDie();

 private:
  void Start() override;

  Ref<Animation> mAnimation;
};
