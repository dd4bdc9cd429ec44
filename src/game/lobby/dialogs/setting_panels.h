#pragma once

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "game/lobby/dialogs/mute_switches.h"

// Music and effects as pictures that change, and a button that asks to quit.
class SettingsButtons : public MuteSwitches {
 public:
  static void Describe(Type<SettingsButtons>& type);

  static void QuitGame();

 protected:
  void Start() override;

 private:
  void ShowMusic(bool on) override { bgm->SetSprite(on ? bgmOn : bgmOff); }
  void ShowEffects(bool on) override { soundeff->SetSprite(on ? soundOn : soundOff); }

  Ref<Image> bgm;
  Ref<Image> soundeff;
  Asset<Sprite> bgmOn, bgmOff, soundOn, soundOff;
  Ref<Button> btnQuit;
};

// The lobby's settings, which fold out from under their button and back in.
class UISettingPanel : public SettingsButtons {
 public:
  enum class PanelState { Close, Open };

  static void Describe(Type<UISettingPanel>& type);

  void OnClickSetting();
  // Shows the buttons one by one, without the clip.
  Task Unfold();

 private:
  void Start() override;

  Ref<Button> btnSetting;
  std::vector<Ref<SceneObject>> btnList;
  Ref<Animation> rectAnimation;
  PanelState panelState = PanelState::Close;
  TimerHandle s_settingCoro;
};

// Settings that slide in and out. Their clips report when they have finished.
class SlidingSettings : public SettingsButtons {
 public:
  enum class SettingAnimStatus { None, Show, Showing, Hide, Hiding };

  static void Describe(Type<SlidingSettings>& type);

  // Does nothing while a slide is under way.
  void switchFullSetting();

 protected:
  SettingAnimStatus status = SettingAnimStatus::None;

 private:
  virtual void PlaySlide(bool in) = 0;
  void showFullSettingFinished() { status = SettingAnimStatus::Show; }
  void hideFullSettingFinished() { status = SettingAnimStatus::Hide; }
};

// A drawer that closes when anything that is not tagged "miss" is touched.
class SettingPanel : public SlidingSettings {
  void Update() override;
  void PlaySlide(bool in) override;
};

// A dialog with a close button and a way to the store's page.
class SettingView : public SlidingSettings {
 public:
  static void Describe(Type<SettingView>& type);

  void OnEnter() { PlayClip(0, "UI_BUTTON"); }
  void OnClose() { PlayClip(1, "UI_SETTINGMISS"); }
  void ToEvaluate();

 private:
  void Start() override;
  void PlaySlide(bool in) override { ani->Play(in ? "SettingAniEnter" : "SeetingAniOut"); }
  void PlayClip(size_t index, std::string_view sound);

  Ref<Button> btn;
  Ref<Animation> ani;
};
