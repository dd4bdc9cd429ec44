/*
 * Checks the mute setting, has SoundLoader fetch the clip by name, and starts it on SoundEngine
 * when it arrives. The setting is checked at the request, so muting during a load does not hold
 * the clip back.
 */
#include "game/app/sound/sound_manager.h"

#include "game/app/sound/sound_engine.h"
#include "game/app/sound/sound_loader.h"
#include "game/data/local/data_core.h"

namespace Orv::Sound {

using Loader::ResCacheMode;

namespace {

// True only if every bit of the mask is muted: an ALL request still plays while just BG is muted.
// A None mask has no bits to fail and counts as muted.
bool IsMuted(MuteType mask) { return MuteTypeCls::check(SoundManager::muteType(), mask); }

}  // namespace

MuteType SoundManager::muteType() {
  // Until the data core exists there is no setting to read, and nothing is muted.
  if (!Data::DataCore::HasInstance()) return MuteType::None;
  return MuteTypeCls::FromStored(Data::PlayerProxy::instance().MuteType());
}

void SoundManager::Play(std::string_view name, MuteType mask, bool loop, float volume) {
  if (IsMuted(mask)) return;
  const auto play = [](MuteType mask, bool loop, float volume, const Asset<AudioClip>& clip) {
    // ALL contains the SoundEff bit and goes to the effect channels too, so only BG alone replaces
    // the music.
    if (MuteTypeCls::check(mask, MuteType::SoundEff)) {
      SoundEngine::Instance()->PlayClip(clip, AUDIO_FX_MUSK, loop, volume);
    } else {
      SoundEngine::Instance()->PlayClipForce(clip, AUDIO_BGM_MUSK, loop, volume);
    }
  };
  SoundLoader::Instance().LoadAsync(name, ResCacheMode::Cache, Detached(play, mask, loop, volume));
}

void SoundManager::PlayBGM(std::string_view name, bool loop) {
  if (IsMuted(MuteType::BG)) return;
  const auto play = [](bool loop, const Asset<AudioClip>& clip) {
    SoundEngine::Instance()->PlayClipForce(clip, AUDIO_BGM_MUSK, loop, 1);
  };
  SoundLoader::Instance().LoadAsync(name, ResCacheMode::No_Cache, Detached(play, loop));
}

void SoundManager::PlayClip(const Asset<AudioClip>& clip, bool loop, MuteType mask) {
  // The lowest free channel is taken, which is the music channel when no music plays.
  if (!IsMuted(mask)) SoundEngine::Instance()->PlayClip(clip, SoundEngine::kAllChannels, loop, 1);
}

bool SoundManager::IsPlaying(std::string_view name) const {
  return SoundEngine::Instance()->IsPlaying(name, AUDIO_FX_MUSK);
}

void SoundManager::Stop(std::string_view name) { SoundEngine::Instance()->Stop(name); }

void SoundManager::StopClip(std::string_view name) {
  SoundLoader::Instance().LoadAsync(name, ResCacheMode::No_Cache, [](const Asset<AudioClip>& clip) {
    SoundEngine::Instance()->StopClip(clip);
  });
}

void SoundManager::Stop(int channel) { SoundEngine::Instance()->StopChannel(channel); }

// An empty mask spares no channel, so the music stops too.
void SoundManager::StopAll() { SoundEngine::Instance()->StopAllExcept(0); }

void SoundManager::FadeOutSound(int channel, float seconds) {
  // SetVolume would throw on such a channel, for instance the -1 of a clip that found no room.
  if (channel < 0 || channel >= SoundEngine::AUDIO_SOURCE_MAX_COUNT) return;
  SoundEngine::Instance()->SetVolume(channel, 0, seconds);
}

}  // namespace Orv::Sound
