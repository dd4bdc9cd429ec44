#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/app/hook.h"

// The title screen: a loading indicator until the configuration is ready, then the login button,
// which leads a new player into the first level and everyone else to the lobby.
class SplashView : public Component {
 public:
  enum class LoginState { None, ReadCfgFinish };

  static void Describe(Type<SplashView>& type);

  void showLogin();
  void SwitchBtnState() { state = LoginState::ReadCfgFinish; }
  void LoginBtn();

  // What a returning player's press runs.
  Action<> login;

  // Points a finger at the login button, at its position under the splash view.
  static inline Hook<void(const Ref<SceneObject>&, Vec3)> showGuideHand{
      "SplashView::showGuideHand"};
  // Banks the currency that was won but not yet added to the profile.
  static inline Hook<void()> bankTempCurrency{"SplashView::bankTempCurrency"};

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void delayTakePlace();
  void InitQuitView();
  static std::string GetCountryCode();
  static void CheckMobileScore();
  static void EnterFirstLevel();
  static void KeepUpProfile();

  Ref<Button> btn;
  Ref<Graphic> enter;
  Ref<SceneObject> loading;
  Ref<SceneObject> FX;
  LoginState state = LoginState::None;
  bool createdQuitView = false;
  // Whether the start has looked for a data folder that cannot be written.
  bool checkedSaves = false;
  bool loadStarted = false;
  Tween ltd;
};
