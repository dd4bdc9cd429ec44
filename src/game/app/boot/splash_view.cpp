/*
 * Runs the title screen from the loading indicator to the player's press. The button starts
 * disabled; showLogin first warns of a folder or disk that cannot take saves, then waits a second
 * before delayTakePlace enables it. LoginBtn acts once, and only after SwitchBtnState has reported
 * the configuration as read. It prepares the profile and performance settings, enters the first
 * level or runs `login`, and then brings the profile up to date.
 */
#include "game/app/boot/splash_view.h"

#include "engine/messaging/event_bus.h"
#include "engine/render/camera.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "engine/ui/canvas.h"
#include "game/app/app.h"
#include "game/app/boot/unsaved_start_view.h"
#include "game/app/device/detect_hardware.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "game/services/pyx_ext.h"
#include "game/services/store/my_iap_manager.h"

using pellam::PyxExt;

namespace {

constexpr float kLoginDelaySeconds = 1;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseUpSeconds = 0.25f;
constexpr float kPulseDownSeconds = 0.1f;
constexpr int kFirstLevel = 1;
constexpr const char* kPersistentPanels[] = {"UnPack/QuitRootPaneNew", "UnPack/LoadingRoot",
                                             "UnPack/PausePanelCS", "UnPack/UnsavedNotice"};

// A folder that may not be written is found before any save is tried; a full disk, by the saves
// of the start.
SaveQueue::Status StartFault() {
  const std::filesystem::path folder = Paths::Persistent();
  // Passing faults are left out here and below, so a write that may succeed on the next try raises
  // no warning.
  if (const WriteFault fault = Files::FolderFault(folder); IsLasting(fault)) return {fault, folder};
  const SaveQueue::Status status = SaveQueue::status();
  return IsLasting(status.fault) ? status : SaveQueue::Status{};
}

}  // namespace

REGISTER_COMPONENT(SplashView);

void SplashView::Describe(Type<SplashView>& type) {
  type.Field("btn", &SplashView::btn)
      .Field("enter", &SplashView::enter)
      .Field("loading", &SplashView::loading)
      .Field("FX", &SplashView::FX)
      .Method("SwitchBtnState", &SplashView::SwitchBtnState);
}

void SplashView::OnCreate() {
  GetComponent<Canvas>()->camera = Camera::main();
  loading->SetActive(true);
  btn->onClick.Add(Bind(&SplashView::LoginBtn));
  if (FX) Instantiate(FX);
}

void SplashView::Start() { btn->SetInteractable(false); }

// The tween's completion callback uses this view, so the tween must not outlive it.
void SplashView::OnDestroy() { ltd.Kill(); }

void SplashView::showLogin() {
  // The flag is set on the first call, before the warning is shown. Playing on calls showLogin
  // again, which then skips the check and goes on to the delay. If the warning cannot be created,
  // the same call carries on to the login.
  if (!std::exchange(checkedSaves, true)) {
    if (const SaveQueue::Status fault = StartFault(); IsLasting(fault.fault)) {
      if (const auto warning = CreateObject<UnsavedStartView>("UnPack/UnsavedStartRoot")) {
        return warning->Show(fault, Bind(&SplashView::showLogin));
      }
    }
  }
  CallAfter(kLoginDelaySeconds, Bind(&SplashView::delayTakePlace));
  InitQuitView();
}

void SplashView::delayTakePlace() {
  btn->object()->SetActive(true);
  btn->SetInteractable(true);
  showGuideHand(object(), btn->object()->localPosition());
  loading->SetActive(false);
  enter->SetEnabled(true);
  // `ltd` holds whichever half of the pulse is running, up to 1.3 and then back to 1, so OnDestroy
  // can stop either.
  ltd = Tween::Scale(enter->object(), kPulseScale, kPulseUpSeconds).OnComplete(Bind([this] {
    ltd = Tween::Scale(enter->object(), 1, kPulseDownSeconds);
  }));
}

void SplashView::InitQuitView() {
  // Guards against a second set of panels when showLogin runs more than once, as these persist
  // across scenes.
  if (std::exchange(createdQuitView, true)) return;
  for (const char* path : kPersistentPanels) Scenes::Persist(CreateObject(path));
}

void SplashView::LoginBtn() {
  // `loadStarted` is never cleared here, so a second press while the scene loads does nothing.
  if (state != LoginState::ReadCfgFinish || loadStarted) return;
  Profile().UpdateWeapon();
  PyxExt::LogLoginStep(PyxExt::LoginStep::loginBtn);
  Profile().country = GetCountryCode();
  CheckMobileScore();
  DetectHardware::Instance().SettingByPerformance();

  loadStarted = true;
  // Both must hold: a profile marked as new but with a level already reached goes to the lobby.
  if (Profile().IsFirstLogin() && Orv::Data::PlayerProxy::instance().maxlevel() == 0) {
    EnterFirstLevel();
  } else {
    login();
  }
  KeepUpProfile();
}

void SplashView::EnterFirstLevel() {
  Profile().AddLevelItem(static_cast<int>(Constants::LevelItemType::GunClip), 1);
  EventBus::Broadcast(kEnterLevel, kFirstLevel);
  PyxExt::LogFirstLogin();
  // Cleared last, after the level has been asked for and the first login logged; from then on a
  // press takes the `login` path.
  Profile().SetIsFirstLogin(false);
}

void SplashView::KeepUpProfile() {
  const bool upgradesOn = pellam::ContrastTest::IsWeaponLevelUp();
  Global::ReplacementOfmonetarySystem();
  if (upgradesOn) Global::HandlerOldPlayerWeapon();
  bankTempCurrency();
  MyIapManager::Init();
  if (upgradesOn) Profile().ResetAdDayCount();
}

std::string SplashView::GetCountryCode() { return Device::country(); }

void SplashView::CheckMobileScore() {
  DetectHardware& hardware = DetectHardware::Instance();
  if (!hardware.AllowedModify) return;
  const DeviceFacts& device = Device::facts();
  // An empty cell must not match a figure that the device does not give.
  const auto names = [](const std::string& cell, const std::string& fact) {
    return !cell.empty() && cell == fact;
  };
  for (const pellam::MobileInfoDefine& phone : Tables().MobileInfo) {
    // The first row that matches by either name decides. A row with an empty mobileName can still
    // match by its gpuName, and an earlier graphics match wins over a later model match.
    if (names(phone.mobileName, device.model) || names(phone.gpuName, device.graphicsName)) {
      return hardware.ModifyPerformance_net(static_cast<float>(phone.score));
    }
  }
}
