/*
 * Holds two small pieces of advertisement screen: a timed tip that hands control on when it ends,
 * and a backdrop sized to the banner.
 */
#include "game/services/ads/interstitial_enter_panel.h"

#include "engine/anim/animation.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(InterstitialEnterPanel);
REGISTER_COMPONENT(AdExhibitionUI);

void InterstitialEnterPanel::Describe(Type<InterstitialEnterPanel>& type) {
  type.Field("mAnimation", &InterstitialEnterPanel::mAnimation)
      .Field("tipWords", &InterstitialEnterPanel::tipWords)
      .Field("node", &InterstitialEnterPanel::node);
}

void InterstitialEnterPanel::OnInterstitialEnter(Action<> callBack) {
  tipWords->SetText("Viewing advertisement，you can skip it 5 seconds later");
  node->SetActive(true);
  // The wait is read from the clip, so it follows the clip's length. The tip is hidden before the
  // callback runs and does not cover what that opens.
  CallAfter(mAnimation->Length("InterstitialAdAni"), Bind([this, callBack] {
              node->SetActive(false);
              callBack();
            }));
}

void AdExhibitionUI::Describe(Type<AdExhibitionUI>& type) {
  type.Field("AdBgImg", &AdExhibitionUI::AdBgImg);
}

void AdExhibitionUI::OnShowBanner(float height) {
  object()->SetActive(true);
  AdBgImg->SetSizeDelta({0, height});
}
