/*
 * Ties a dialog's music and effects buttons to the mute setting. A click calls a toggle function
 * and draws the setting that it answers, while the mute event redraws through Init, which keeps
 * several dialogs in step. Subclasses decide how on and off look.
 */
#include "game/lobby/dialogs/mute_switches.h"

#include "engine/messaging/event_bus.h"
#include "game/lobby/hub/game_mediator.h"

using Orv::Sound::MuteType;
using Orv::Sound::MuteTypeCls::check;

REGISTER_COMPONENT(QuitVoiceSet);

void MuteSwitches::Describe(Type<MuteSwitches>& type) {
  type.Field("btnBgm", &MuteSwitches::btnBgm).Field("btnSoundeff", &MuteSwitches::btnSoundeff);
}

void MuteSwitches::Start() {
  btnBgm->onClick.Add(Bind(&MuteSwitches::BgmSwitch));
  btnSoundeff->onClick.Add(Bind(&MuteSwitches::SoundSwitch));
  // Several dialogs show the one setting.
  EventBus::AddPermanent<MuteType>(GameMediator::kMuteChanged, Bind(&MuteSwitches::Init));
}

void MuteSwitches::Init(MuteType mute) {
  // The flags are tested on what FromStored answers, not on the raw value.
  const MuteType known = Orv::Sound::MuteTypeCls::FromStored(static_cast<int>(mute));
  ShowMusic(!check(known, MuteType::BG));
  ShowEffects(!check(known, MuteType::SoundEff));
}

// The flag means muted, hence the negation. SwitchBGM has to be set before the first click, since
// this class gives it no function.
void MuteSwitches::BgmSwitch() { ShowMusic(!check(SwitchBGM(), MuteType::BG)); }

void MuteSwitches::SoundSwitch() { ShowEffects(!check(SwitchSound(), MuteType::SoundEff)); }

void QuitVoiceSet::Describe(Type<QuitVoiceSet>& type) {
  type.Extends<MuteSwitches>()
      .Field("bgm", &QuitVoiceSet::bgm)
      .Field("soundeff", &QuitVoiceSet::soundeff);
}

void QuitVoiceSet::Start() {
  MuteSwitches::Start();
  // A new player pauses the first level before any lobby has connected the switches.
  Init(GameMediator::muteSetting());
  SwitchBGM = GameMediator::SwitchBgm;
  SwitchSound = GameMediator::SwitchSound;
}
