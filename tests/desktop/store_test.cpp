/*
 * Runs the offer to remove banners from the button to the logged event, with a local store and a
 * fake SDK in place of real ones. Open sets up the tables and services, OfferButton creates the
 * panel, and the tests then look at the ad state, the scene objects and the events that the SDK
 * was sent.
 */
#include "desktop/services/local_store.h"
#include "engine/messaging/event_bus.h"
#include "engine/system/files.h"
#include "engine/ui/button.h"
#include "game/app/app.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/fake_sdk.h"
#include "game/services/sdk/ketrova_proxy.h"
#include "game/services/store/my_iap_manager.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using pellam::AdManager;

class StoreTest : public EngineTest {
 protected:
  // The tables and both services are in place before MyIapManager starts. A store.json that a test
  // needs must be written before this call.
  void Open(const std::string& bannerProduct) {
    TestTables().PurchaseProduct.Put(
        {.ID = 10001, .IsRemoveBanner = 1, .IapType = 1, .ProductId = bannerProduct});
    TestTables().Language.Put({.id = 100006, .en = "Owned"});
    ketrova::KetrovaProxy::Install(&sdk);
    desktop::LocalStore::Install();
    MyIapManager::Init();
    RunFrames(3);
  }

  // Creates a new panel at each call, so a test that needs the button again keeps the reference.
  static Ref<Button> OfferButton() {
    return CreateObject("UnPack/RemoveBannerPanel")->ComponentAt<Button>("Button");
  }

  FakeSdk sdk;
};

TEST_F(StoreTest, AnOwnedProductIsGrantedWithNoPanelOpenAndNotSoldTwice) {
  ASSERT_TRUE(Files::Write(dataFolder() / "store.json", R"({"owned":["remove_banner"]})"));
  // A running time without banners, which the grant must set back to 0.
  AdManager::SetRemoveBannerTime(500);
  Open("remove_banner");
  EXPECT_TRUE(AdManager::NoForcedBanner());
  EXPECT_EQ(AdManager::RemoveBannerTime(), 0);
  // The product takes away banners only; other forced ads stay.
  EXPECT_FALSE(AdManager::NoForcedAds());

  const Ref<Button> offer = OfferButton();
  offer->Click();
  RunFrames(5);
  EXPECT_TRUE(offer->interactable());
  EXPECT_TRUE(Scenes::Find("AlertTips(Clone)"));
  EXPECT_FALSE(Scenes::Find("RemoveAdsPanel(Clone)"));
}

TEST_F(StoreTest, AnUnknownProductLeadsToTheAdvertisementOffer) {
  // The table offers a product that the store does not know, so the click must open the other
  // panel and leave the button usable.
  Open("withdrawn");
  const Ref<Button> offer = OfferButton();
  offer->Click();
  RunFrames(5);
  EXPECT_TRUE(offer->interactable());
  EXPECT_TRUE(Scenes::Find("RemoveAdsPanel(Clone)"));
}

TEST_F(StoreTest, TheBannerClosesBeforeItsPurchaseIsLogged) {
  Open("remove_banner");
  desktop::LocalStore::mode = desktop::LocalStore::Mode::Ok;
  std::vector<std::string> loggedAtClose;
  const Ref<SceneObject> ear = SceneObject::Create("Ear");
  // Copies the events at the moment the banner closes. Only the click may be among them; the
  // purchase must come later.
  EventBus::Add("CloseBanner", ear->Bind([&] { loggedAtClose = sdk.events; }));
  OfferButton()->Click();
  RunSeconds(3);
  // The mode is static and would carry over into the next test.
  desktop::LocalStore::mode = desktop::LocalStore::Mode::Ask;
  EXPECT_TRUE(AdManager::NoForcedBanner());
  EXPECT_EQ(loggedAtClose, std::vector<std::string>{"Remove_Banner_Click"});
  EXPECT_EQ(sdk.events.back(), "EVT_IAP_remove_banner TYPE=RemoveBanner LEVEL=0 Success=True");
}

TEST_F(StoreTest, AFailureWithoutAProductIsLoggedUnderThePanelsOwn) {
  Open("remove_banner");
  OfferButton()->Click();
  // The result names no product, so the product in the event has to come from the panel that was
  // clicked.
  MyIapManager::Instance().ProcessPurchase(std::nullopt);
  EXPECT_EQ(sdk.events.back(), "EVT_IAP_remove_banner TYPE=RemoveBanner LEVEL=0 Success=False");
}

}  // namespace
