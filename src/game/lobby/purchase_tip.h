#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// The strip that says for a moment what went wrong ("UnPack/TipPurchase"). A message that arrives
// while it shows replaces the text and lets the clip run on. "PLEASE TRY AGAIN LATER" goes at once
// when a video pays: the game stands still under the video, so the clip would carry it on past it.
class PurchaseTip : public Component {
 public:
  static void Describe(Type<PurchaseTip>& type);

  // Takes a Global::CurrencyType, as the tables store it.
  void OnCoinInsufficient(int currencyType);
  void TipsOfNoAd();
  void TipsOfDrawing();
  void TipsOfDIY(const std::string& content);

 private:
  void OnCreate() override;
  void Show(const std::string& text, const std::string& clip);
  void OnRewardedAdPaid();

  Ref<Animation> ani;
  Ref<Text> tips;
  std::string tipsShopAni = "NoEnoughStarAni";
  std::string tipsEnterAni = "TipsOfNoAdAni";
};

enum class TipType { NoCoins, NoAds };

// A smaller tip with two fixed messages.
class UITips : public Component {
 public:
  static void Describe(Type<UITips>& type);

  // Does nothing while the last message still shows.
  void PlayAnimation(TipType type);

 private:
  Ref<Animation> mAnimation;
  Ref<Text> tipWords;
};
