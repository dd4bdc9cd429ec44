/*
 * Owns the OpenAL device and plays clips on it, one AL source to a voice. A clip's recipe is
 * requested from the synthesiser, and its finished samples go into a buffer shared by all voices
 * of that recipe. Everything hangs on `output`, which is null while no device is open; voices may
 * outlive a device and then do nothing. TendDevice runs as a frame step to drop finished voices
 * and to request the listed sounds ahead of need.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/audio/synthesis.h"
#include "engine/audio/synthesiser.h"
#include "engine/audio/voice.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The open device with everything that lives on it.
struct Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  audio::Synthesiser synthesiser;
  // A buffer of 0 marks a recipe whose samples have not arrived yet.
  std::map<audio::Synthesiser::Order, ALuint> buffers;
  // Voices that no source holds any more. They are kept here until silent, because destroying a
  // voice deletes its AL source and cuts the sound.
  std::vector<std::shared_ptr<audio::Voice>> finishing;
  std::vector<std::string> unprepared;
};

// Not freed at exit, when the library may be gone already: CloseDevice does that.
Output* output = nullptr;
// Tells a voice that the device it was made on has been closed.
int openings = 0;

// Takes over the device: it is closed here if no context can be made.
bool Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return false;
  }
  alcMakeContextCurrent(context);
  output = new Output{device, context};
  ++openings;
  return true;
}

// 0 while the samples are being made.
ALuint BufferOf(const AudioClip& clip) {
  // A reference into the map, so alGenBuffers writes the new name straight into the entry and
  // later calls return at once.
  ALuint& buffer = output->buffers[clip.recipe()];
  if (buffer != 0) return buffer;
  if (const auto pcm = output->synthesiser.Take(clip.recipe())) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm->data(),
                 static_cast<ALsizei>(pcm->size() * sizeof(int16_t)), audio::kSampleRate);
  }
  return buffer;
}

void TendDevice() {
  if (!output) return;
  std::erase_if(output->finishing, [](const auto& voice) { return !voice->sounding(); });
  // One recipe a frame: every sound is ready a few seconds into the title screen.
  if (output->unprepared.empty()) return;
  if (const auto clip = Resources::Load<AudioClip>(output->unprepared.back()))
    audio::Voice::Prepare(*clip);
  // Removed whether or not the clip loaded, so a broken recipe does not hold up the rest.
  output->unprepared.pop_back();
}

}  // namespace

REGISTER_FRAME_STEP(Phase::End, 1, TendDevice);

bool Audio::OpenDevice() {
  CloseDevice();
  // The limiter catches the sum of many sounds.
  constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (!Open(alcOpenDevice(nullptr), kAttributes)) {
    Log::Warning("There is no sound device, so the game is silent");
    return false;
  }
  output->unprepared = Content::List("sounds", ".yaml");
  return true;
}

bool Audio::OpenLoopback() {
  CloseDevice();
  // One channel of floats, to match Capture, which passes a plain vector of floats and counts one
  // for each sample.
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_MONO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    audio::kSampleRate,
                                    0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

std::vector<float> Audio::Capture(float seconds) {
  // Starts as zeros, so without a device the answer is silence of the right length.
  std::vector<float> samples(static_cast<size_t>(seconds * audio::kSampleRate));
  if (output)
    alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

void Audio::CloseDevice() {
  // `output` becomes null before the teardown. The voices in `finishing` are destroyed when this
  // function returns, after the context is gone; valid() is false by then, so they make no AL
  // call.
  const std::unique_ptr<Output> closing(std::exchange(output, nullptr));
  if (!closing) return;
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(closing->context);
  alcCloseDevice(closing->device);
}

namespace audio {

// Gives null without a device, while samples are still being made, or when AL has no source to
// spare. The caller can try again on a later frame.
std::shared_ptr<Voice> Voice::Create(const AudioClip& clip, float fromSeconds) {
  const ALuint buffer = output ? BufferOf(clip) : 0;
  ALuint source = 0;
  if (buffer != 0) alGenSources(1, &source);
  if (source == 0) return nullptr;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_SEC_OFFSET, fromSeconds);
  return std::make_shared<Voice>(source);
}

void Voice::LetFinish(std::shared_ptr<Voice> voice) {
  if (voice && voice->valid()) output->finishing.push_back(std::move(voice));
}

void Voice::Prepare(const AudioClip& clip) {
  if (output) output->synthesiser.Request(clip.recipe());
}

Voice::Voice(unsigned source) : source_(source), opening_(openings) {}

Voice::~Voice() {
  if (valid()) alDeleteSources(1, &source_);
}

// A device being open is not enough: after a reopening, the old source number could belong to
// another voice. With opening_ 1 and openings 2, the voice is dead.
bool Voice::valid() const { return output && opening_ == openings; }

void Voice::Set(float volume, float pitch, bool loop, bool paused) const {
  if (!valid()) return;
  alSourcef(source_, AL_GAIN, volume);
  alSourcef(source_, AL_PITCH, pitch);
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(source_);
  // A stopped source is left alone, since it has played to its end and would start over.
  if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
}

bool Voice::sounding() const {
  ALint state = 0;
  if (valid()) alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace audio

}  // namespace engine
