#pragma once

#include "engine/ui/ui.h"
#include "game/app/kit/ui_sub_controller.h"

// The name and score of the creature that a field's opening flight shows.
class AnimalInformationUIPanelController : public Tarsk::UISubController {
 public:
  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Tip; }
  void Init(const Ref<SceneObject>& root) override;

 private:
  std::string_view p_exitAnimationName() const override {
    return "AnimalInformationUIPanelExitAni";
  }
  void OnEnter() override { SetData(); }
  void SetData();

  Ref<Text> s_nameText;
  Ref<Text> s_scoreText;
};
