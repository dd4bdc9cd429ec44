#pragma once

#include "engine/prelude.h"
#include "game/services/store/selling_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The small button on the banner. It sells the banner's removal, and falls back to the offer of a
// day's removal for an advertisement when the store cannot or the player will not. It comes and
// goes with the banner, and steps aside while a dialog dims the screen, since it lies above them
// all.
class RemoveBannerCtrl : public SellingPanel {
 public:
  static void Describe(Type<RemoveBannerCtrl>& type);

  RemoveBannerCtrl();

 private:
  void OnCreate() override;
  void Update() override;
  void OnBought() override;
  void OnNotBought(bool explained) override;

  void CloseBanner();
  Task ShowRemoveAdsPanel();

  Ref<Button> btn;
  Ref<SceneObject> adsPanel;
};

// Removes the banner for 24 hours in return for a rewarded advertisement.
class RemoveAdsPanelCtrl : public Component {
 public:
  static void Describe(Type<RemoveAdsPanelCtrl>& type);

 private:
  void OnCreate() override;

  void CloseUI();
  void PlayAD();
  void OnAdRewarded();

  Ref<Button> mask_btn;
  Ref<Button> close_btn;
  Ref<Button> ad_btn;
  Ref<SceneObject> ad_loading;
  Ref<SceneObject> ad_btnIcon;
  Ref<Text> title;
  Ref<Text> tips;
  Ref<Text> btnTips;
};
