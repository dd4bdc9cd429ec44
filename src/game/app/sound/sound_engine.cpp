/*
 * Runs a fixed set of audio sources as channels. PlayClip and PlayClipForce choose a channel from
 * a mask and share PlayOn, which resets the volume and starts the clip. The timed SetVolume only
 * records a fade; Update carries it out each frame while the channel plays.
 */
#include "game/app/sound/sound_engine.h"

namespace Orv::Sound {

namespace {

bool Selects(int mask, int channel) { return (mask >> channel & 1) != 0; }

}  // namespace

REGISTER_COMPONENT(SoundEngine);

bool SoundEngine::Channel::Plays(std::string_view clipName) const {
  // The playing test comes first, so the clip of a channel that has not been used is not read.
  return source->playing() && EqualsIgnoreCase(source->clip->name(), clipName);
}

void SoundEngine::OnAwake() {
  for (Channel& channel : channels) channel.source = object()->AddComponent<AudioSource>();
  JoinBootObject();
}

void SoundEngine::Update() {
  for (const Channel& channel : channels) {
    if (!channel.source->playing()) continue;
    const float elapsed = Time::now() - channel.transitionStart;
    // A fade from 1 to 0 over 2 seconds has t = 0.25 and volume 0.75 after half a second. Without
    // a duration t is 1, which avoids dividing by zero.
    const float t = channel.transitionTime > 0 ? elapsed / channel.transitionTime : 1;
    channel.source->volume = math::Lerp(channel.oldVolume, channel.newVolume, t);
    // Both tests are needed: the target alone would cut a fade-out at its start, the volume alone
    // would end a fade-in from 0.
    if (channel.newVolume <= 0 && channel.source->volume <= 0) channel.source->Stop();
  }
}

int SoundEngine::PlayClip(const Asset<AudioClip>& clip, int mask, bool loop, float volume) {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    if (Selects(mask, i) && !channels[i].source->playing()) return PlayOn(i, clip, loop, volume);
  }
  return -1;
}

int SoundEngine::PlayClipForce(const Asset<AudioClip>& clip, int mask, bool loop, float volume) {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    if (Selects(mask, i)) return PlayOn(i, clip, loop, volume);
  }
  return -1;
}

int SoundEngine::PlayOn(int channel, const Asset<AudioClip>& clip, bool loop, float volume) {
  AudioSource& source = *channels[channel].source;
  source.clip = clip;
  source.loop = loop;
  // Clears a fade left by the previous clip; after a fade-out the new one would otherwise start
  // silent and be stopped.
  SetVolume(channel, volume);
  source.Play();
  return channel;
}

bool SoundEngine::IsPlaying(std::string_view clipName, int mask) const {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    if (Selects(mask, i) && channels[i].Plays(clipName)) return true;
  }
  return false;
}

void SoundEngine::StopClip(const Asset<AudioClip>& clip) {
  for (const Channel& channel : channels) {
    if (channel.source->clip == clip) channel.source->Stop();
  }
}

void SoundEngine::Stop(std::string_view clipName) {
  for (const Channel& channel : channels) {
    if (channel.Plays(clipName)) channel.source->Stop();
  }
}

void SoundEngine::StopChannel(int channel) {
  // Ignores the -1 of a failed PlayClip, whereas SetVolume throws on a bad channel.
  if (channel >= 0 && channel < AUDIO_SOURCE_MAX_COUNT) channels[channel].source->Stop();
}

void SoundEngine::StopAllExcept(int mask) {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    if (!Selects(mask, i)) StopChannel(i);
  }
}

void SoundEngine::SetVolume(int channel, float volume) {
  Channel& chosen = channels.at(channel);
  chosen.oldVolume = chosen.newVolume = chosen.source->volume = volume;
}

void SoundEngine::SetVolume(int channel, float volume, float seconds) {
  Channel& chosen = channels.at(channel);
  // Starts from the present volume, so a fade that interrupts another does not jump.
  chosen.oldVolume = chosen.source->volume;
  chosen.newVolume = volume;
  chosen.transitionStart = Time::now();
  chosen.transitionTime = seconds;
}

}  // namespace Orv::Sound
