#pragma once

#include <string>

#include "engine/prelude.h"
#include "game/services/store/selling_panel.h"

namespace engine {
class Text;
}

// The notice before a level's opening interstitial. It offers to remove forced advertisements, and
// lets the interstitial play when it closes.
class InterstitialFrame_Control : public SellingPanel {
 public:
  // Parked in GlobalDataSource::interstitialFrameFrameData before the frame is created.
  struct Data {
    std::string title;
    std::string content;
    Action<> callBack;
  };

  InterstitialFrame_Control();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnBought() override;

  void ClickClose();
  void Close();
  void Buy();

  Ref<Text> s_titleText;
  Ref<Text> s_contentText;
  Ref<Text> s_iapBuyText;
};
