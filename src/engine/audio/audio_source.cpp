/*
 * Moves playbacks along by the frame clock and makes the device's voices follow them. Begin adds a
 * playback and lists its source as busy; AdvanceAll then syncs the voices of each busy source and,
 * unless it is held, advances its positions. The position is the truth and the voice only an echo
 * of it: a playback without a voice still moves on and ends on time, and a voice made late joins
 * at the current position.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/voice.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace engine {

namespace {

// Keeps positions moving forwards: at a pitch of 0 or less a playback would never end.
constexpr float kLowestPitch = 0.01f;
// A sound whose samples came this late still plays from its start, rather than lose its attack.
constexpr double kForgivenSeconds = 0.15;

std::vector<Ref<AudioSource>> busySources;
Ref<AudioListener> listener;

}  // namespace

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);
REGISTER_FRAME_STEP(Phase::End, 0, AudioSource::AdvanceAll);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("spatial", &AudioSource::spatial)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
  // Only the playback of `clip` is replaced, so there is at most one of those; one-shots play on.
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
  Begin({.clip = clip, .delay = seconds});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& sound, float volumeScale) {
  Begin({.clip = sound, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Begin(Playback playback) {
  if (!playback.clip || !activeAndEnabled()) return;
  // Any new sound, even a one-shot, ends a pause of the whole source.
  paused_ = false;
  playbacks_.push_back(std::move(playback));
  if (std::find(busySources.begin(), busySources.end(), this) == busySources.end())
    busySources.emplace_back(this);
}

// Dropping the playbacks drops their voices too, which cuts them at once.
void AudioSource::Stop() { playbacks_.clear(); }

float AudioSource::time() const {
  const auto main = std::ranges::find(playbacks_, false, &Playback::oneShot);
  return main == playbacks_.end() ? 0 : static_cast<float>(main->position);
}

float AudioSource::audibleVolume() const {
  const float own = mute ? 0 : math::Clamp(volume, 0.0f, 1.0f);
  const std::optional<Vec3> ears = spatial > 0 ? AudioListener::position() : std::nullopt;
  if (!ears) return own;
  // Beyond maxDistance the volume falls no further.
  const float distance = std::min(Distance(*ears, object()->position()), maxDistance);
  // With minDistance 10, a distance of 40 leaves a quarter of the volume at spatial 1 and 0.625 of
  // it at 0.5. The test for minDistance also keeps a distance of 0 out of the division.
  return distance <= minDistance ? own : own * math::Lerp(1.0f, minDistance / distance, spatial);
}

bool AudioSource::held() const { return paused_ || Frame::paused() || Frame::standstill(); }

void AudioSource::AdvanceAll() {
  std::erase_if(busySources,
                [](const auto& source) { return !source || source->playbacks_.empty(); });
  for (const Ref<AudioSource>& source : busySources) {
    // Comes before the check for held, so that a pause or a new volume reaches the voices of a
    // held source.
    source->SyncVoices();
    if (source->held()) continue;
    for (auto playback = source->playbacks_.begin(); playback != source->playbacks_.end();) {
      playback = source->Advance(*playback) ? playback + 1 : source->playbacks_.erase(playback);
    }
  }
}

bool AudioSource::Advance(Playback& playback) const {
  if (playback.delay > 0) {
    playback.delay -= Time::kFrameSeconds;
    return true;
  }
  playback.position += Time::kFrameSeconds * std::max(pitch, kLowestPitch);
  // Wraps and keeps the remainder, so loops do not drift: in a clip of 2 seconds, 2.01 becomes
  // 0.01.
  if (loop && !playback.oneShot)
    playback.position = std::fmod(playback.position, playback.clip->length());
  if (playback.position < playback.clip->length()) return true;
  // The device may lag behind the clock, so the voice is handed over to play out its tail.
  audio::Voice::LetFinish(std::move(playback.voice));
  return false;
}

void AudioSource::SyncVoices() {
  for (Playback& playback : playbacks_) {
    if (!playback.voice && playback.delay <= 0) {
      // A voice made at 0.1 seconds starts from 0; one made at 0.5 starts from 0.5.
      const double from = playback.position < kForgivenSeconds ? 0 : playback.position;
      playback.voice = audio::Voice::Create(*playback.clip, static_cast<float>(from));
    }
    if (!playback.voice) continue;
    playback.voice->Set(audibleVolume() * playback.volumeScale, std::max(pitch, kLowestPitch),
                        loop && !playback.oneShot, held());
  }
}

std::optional<Vec3> AudioListener::position() {
  const Ref<SceneObject> ears = listener ? listener->object() : Scenes::FindWithTag("MainCamera");
  return ears ? std::optional(ears->position()) : std::nullopt;
}

void AudioListener::OnEnable() { listener = this; }

void AudioListener::OnDisable() {
  // Another listener may have been enabled since, and must stay.
  if (listener == this) listener = nullptr;
}

}  // namespace engine
