#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/services/ads/ad_types.h"

namespace pellam {

// Whether the reward was earned, with its type and amount.
using RewardCallback = Action<bool, std::string, int>;

// What the advertisement manager needs of an advertising SDK.
class AdProvider : public Object {
 public:
  virtual bool IsSdkInitialized() const = 0;
  virtual bool IsInBlackList() const = 0;
  virtual void SetIsInBlackList(bool listed) = 0;

  virtual bool IsBannerVisible() const = 0;
  virtual void CreateBanner() = 0;
  virtual void DestoryBanner() = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual void ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp,
                                   int topMarginInDp, int bottomMarginInDp) = 0;
  virtual void HideMediumRectangle() = 0;

  virtual AdState GetInterstitialAdState() const = 0;
  virtual void LoadInterstitialAd() = 0;
  // OnClose runs once, when the interstitial is dismissed or fails to show.
  virtual void ShowInterstitialAd(Action<> OnClose) = 0;

  virtual bool HasLoadedRewardedAd() const = 0;
  virtual void LoadRewardedAd() = 0;
  // Answers once, unless the request is cancelled while it still waits for an advertisement.
  virtual void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) = 0;
  virtual void CancelRewardedAdLoadAndPlay() = 0;
  // True from the moment a rewarded advertisement is shown until its result has been reported.
  virtual bool IsRewardedAdOnScreen() const = 0;

  // Calls one of the provider's event handlers by its name, with its arguments as text. Throws for
  // an unknown name or unfit arguments.
  void InvokeEvent(const std::string& funcName, const std::vector<std::string>& strArgs) {
    handlers.at(funcName)(strArgs);
  }

 protected:
  // Subscribes a handler to an SDK event and makes it known to InvokeEvent.
  template <class Provider, class... Args>
  void Handle(Event<Args...>& event, const char* name, void (Provider::*handler)(Args...)) {
    const Action<Args...> action = BindWeak(handler);
    event.Add(action);
    handlers[name] = [action](const std::vector<std::string>& texts) {
      [[maybe_unused]] size_t next = 0;
      std::apply(action, std::tuple<Args...>{FromText<Args>(texts.at(next++))...});
    };
  }

 private:
  template <class T>
  static T FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
      return ParseInt(text).value();
    } else if constexpr (std::is_same_v<T, float>) {
      return ParseFloat(text).value();
    } else {
      return text;
    }
  }

  std::map<std::string, std::function<void(const std::vector<std::string>&)>> handlers;
};

}  // namespace pellam
