/*
 * Connects the title screen to the application's notifications. The login may be offered from two
 * places: HandleNotification, when CONFIG_READY arrives, and OnRegister, when the data was ready
 * beforehand. Both use OfferLogin, which starts the music and releases the view.
 */
#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/boot/splash_view.h"
#include "game/app/framework/core.h"
#include "game/app/framework/kiln_facade.h"
#include "game/app/framework/mediator_plug.h"
#include "game/app/sound/sound_manager.h"
#include "game/data/local/data_core.h"
#include "game/data/profile/version_upgrade_adapter.h"
#include "game/services/ads/ad_perception.h"

// Releases the title screen when the configuration is ready.
class SplashMediator : public Mediator {
 public:
  SplashMediator(std::string name, const Ref<SceneObject>& view)
      : Mediator(std::move(name), view), splash(view->GetComponent<SplashView>()) {
    splash->login = [] { LoadScene(SceneName::GameScene); };
    EventBus::Broadcast(pellam::kUIOpen, pellam::UIEnum::Splash);
  }

  std::vector<std::string> ListNotificationInterests() const override {
    return {OrvCore::EventsEnum::CONFIG_READY};
  }

  void OnRegister() override {
    using OrvCore::Core;
    // A notification sent before this mediator registered will not reach it, so readiness is read
    // directly here.
    if (Core::phase == Core::Init_Phase::phase_finish && Core::DCore().DataReady) OfferLogin();
  }

  void HandleNotification(const Notification& notification) override {
    // The name is not tested, since CONFIG_READY is the only interest listed.
    OfferLogin();
    EventBus::Broadcast(pellam::kUIOpen, pellam::UIEnum::Start);
    pellam::VersionUpgradeAdapter::CheckWeapons();
  }

 private:
  void OfferLogin() {
    Orv::Sound::SoundManager::Instance().PlayBGM(Tarsk::GlobalConstans::BGM_LOBBY);
    PlaySound(Tarsk::GlobalConstans::SE_TITLE);
    splash->showLogin();
    // LoginBtn ignores presses until this sets the state, even if the button can already be
    // pressed.
    splash->SwitchBtnState();
  }

  Ref<SplashView> splash;
};

// Goes with the loading panel. The panel follows the event bus, so these names change nothing.
class LoadingMediator : public Mediator {
 public:
  using Mediator::Mediator;

  std::vector<std::string> ListNotificationInterests() const override {
    return {"loading", "loadpro", "loadmute"};
  }
};

REGISTER_MEDIATOR(Splash, SplashMediator);
REGISTER_MEDIATOR(Loading, LoadingMediator);
