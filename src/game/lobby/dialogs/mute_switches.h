#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/sound/mute_type.h"

// The music and effects buttons of a dialog. They only show the setting; the two functions change
// it.
class MuteSwitches : public Component {
 public:
  using Toggle = Callback<Orv::Sound::MuteType()>;

  static void Describe(Type<MuteSwitches>& type);

  void Init(Orv::Sound::MuteType mute);
  void BgmSwitch();
  void SoundSwitch();

  // Each answers the new setting.
  Toggle SwitchBGM;
  Toggle SwitchSound;

 protected:
  void Start() override;

 private:
  virtual void ShowMusic(bool on) = 0;
  virtual void ShowEffects(bool on) = 0;

  Ref<Button> btnBgm;
  Ref<Button> btnSoundeff;
};

// The switches of the quit and pause dialogs, where a marker crosses out what is off.
class QuitVoiceSet : public MuteSwitches {
 public:
  static void Describe(Type<QuitVoiceSet>& type);

 private:
  void Start() override;
  void ShowMusic(bool on) override { bgm->Child(1)->SetActive(!on); }
  void ShowEffects(bool on) override { soundeff->Child(1)->SetActive(!on); }

  // The second child of each is its marker.
  Ref<SceneObject> bgm;
  Ref<SceneObject> soundeff;
};
