#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Text;
}
struct Product;
enum class PurchaseFailureReason;

// The notice before a level's opening interstitial. It offers to remove forced advertisements, and
// lets the interstitial play when it closes.
class InterstitialFrame_Control : public Component {
 public:
  // Parked in GlobalDataSource::interstitialFrameFrameData before the frame is created.
  struct Data {
    std::string title;
    std::string content;
    Action<> callBack;
  };

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickClose();
  void Close();
  void Buy();
  void ListenToStore();
  void PurchaseSuccess(const Product& product);
  void PurchaseError(const std::optional<Product>& product, PurchaseFailureReason reason);

  Ref<Text> s_titleText;
  Ref<Text> s_contentText;
  Ref<Text> s_iapBuyText;
};
