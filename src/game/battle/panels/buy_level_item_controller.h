#pragma once

#include "engine/ui/ui.h"
#include "game/app/kit/ui_sub_controller.h"

// Offers two of a level item for an advertisement, and arms one of them.
class BuyLevelItemController : public Tarsk::UISubController {
 public:
  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Overlay; }
  void Init(const Ref<SceneObject>& root) override;

 private:
  std::string_view p_enterAnimationName() const override { return "BuyLevelItemPanelAni"; }
  void OnEnter() override;

  void OnClickCloseBtn();
  void OnPlayAD();
  void Grant();

  Ref<Text> itemName;
  Ref<Text> itemTips;
  Ref<Button> adBtn;
  Ref<Button> closeBtn;
  Ref<SceneObject> ad_icon;
  Ref<SceneObject> ad_loading;
};
