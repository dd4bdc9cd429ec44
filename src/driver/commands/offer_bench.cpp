/*
 * Wires three buttons at start: one requests a rewarded advertisement, one an interstitial, and
 * one broadcasts the end of a battle. The callbacks of the two requests raise counters, which are
 * written into a text on every update, where a script can read them. The paths used here must
 * exist under the component's object.
 */
#include "engine/messaging/event_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_perception.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/store/my_iap_manager.h"

namespace driver {

// A panel for play scripts that opens the store and asks for advertisements as the game's screens
// do, and counts the answers it gets.
class OfferBench : public Component {
  void Start() override {
    // The store is set up before the buttons are wired, so no click handled here can come ahead of
    // it.
    MyIapManager::Init();
    ButtonAt("Watch")->onClick.Add(Bind(&OfferBench::Watch));
    ButtonAt("Play")->onClick.Add(Bind(&OfferBench::Play));
    ButtonAt("Win")->onClick.Add([] { EventBus::Broadcast(pellam::kBattleEnd, 1); });
  }

  void Update() override {
    object()->ComponentAt<Text>("Tally")->SetText(
        Format("paid {0} unpaid {1} levels {2}", paid, unpaid, levels));
  }

  void Watch() {
    RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::MainGetGold,
                                        .spinner = object()->At("Spinner"),
                                        .buttons = {ButtonAt("Watch")},
                                        .onReward = Bind([this] { ++paid; }),
                                        .onFailure = Bind([this] { ++unpaid; })});
  }

  // The count rises when the manager runs the callback, not when the button is pressed.
  void Play() {
    pellam::AdManager::instance->TryPlayInterstitialAd(Bind([this] { ++levels; }),
                                                       pellam::InterstitialAdType::LEVEL_BEGIN);
  }

  Ref<Button> ButtonAt(std::string_view path) const { return object()->ComponentAt<Button>(path); }

  int paid = 0;
  int unpaid = 0;
  int levels = 0;
};

REGISTER_COMPONENT(OfferBench);

}  // namespace driver
