#pragma once

#include "engine/render/camera.h"
#include "game/app/kit/ui_sub_controller.h"

class TargetObject;

// Points from the screen's edges at the animals that are out of sight, and marks each hit with its
// damage.
class FrisbeeUIPanelController : public Tarsk::UISubController {
 public:
  // Where the arrow to a point of the world stands on the panel; none while the point is in sight.
  static std::optional<Vec2> EdgePlace(Vec3 point, const Camera& camera);

  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Overlay; }
  void Init(const Ref<SceneObject>& root) override;
  void Update() override;

 private:
  struct ArrowData {
    Ref<TargetObject> target;
    Ref<SceneObject> root;
  };
  struct CreatUIData {
    Ref<SceneObject> target;
    TaskHandle recycling;
  };

  void OnEnter() override { SetFrisbeelArray(); }
  void OnExit() override;

  // Brings a point that is behind the camera forward onto its near plane.
  static Vec3 PositionCalibration(Vec3 point, const Camera& useCamera);
  static void BeforeComingIntoView(const Ref<SceneObject>& arrow, const TargetObject& target);
  Ref<SceneObject> Take(Tarsk::GlobalConstans::UITag tag) const;
  void SetFrisbeelArray();
  void CreatGoldUI();
  void Clear();

  std::vector<ArrowData> s_frisbeelArrowArray;
  std::vector<CreatUIData> s_coroutineList;
  Ref<SceneObject> s_dangerObject;
};
