/*
 * Checks sound playback in two ways: by the clock alone, without a device, and by capturing what a
 * loopback device would play and measuring its pitch and loudness. A further test synthesises the
 * sound recipes found in the content and looks at the raw samples. Peak and Hertz do the
 * measuring, and Tone supplies a one-second A4, which is 440 Hz.
 */
#include "engine/audio/audio.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "support/engine_test.h"

namespace {

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Counts the climbs through zero, one per cycle, and divides by the length in seconds. Over 0.1 s
// one climb stands for 10 Hz, which is why the tests allow 11. The samples must not be empty.
float Hertz(const std::vector<float>& samples) {
  float rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises * audio::kSampleRate / static_cast<float>(samples.size());
}

class AudioTest : public EngineTest {
 protected:
  // A loopback device opened by one test must not stay open for the next, which may expect none.
  ~AudioTest() override { Audio::CloseDevice(); }

  Ref<AudioSource> Tone() {
    return Spawn("AudioSource: {clip: {length: 1, beat: 1, layers: {a: {notes: A4}}}}")
        ->GetComponent<AudioSource>();
  }
};

TEST_F(AudioTest, PlayingFollowsDelayPitchAndLoopWithoutADevice) {
  const auto source = Tone();
  source->pitch = 2;
  source->PlayDelayed(0.5f);
  // The delay of 0.5 s is not shortened by the pitch, but the clip is, to 0.5 s, so it ends at 1.0
  // s: still playing at 0.9, over at 1.1.
  RunSeconds(0.9f);
  EXPECT_TRUE(source->playing());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->playing());

  source->loop = true;
  source->Play();
  RunSeconds(3);
  EXPECT_TRUE(source->playing());
  source->object()->SetActive(false);
  EXPECT_FALSE(source->playing());
}

TEST_F(AudioTest, TheDeviceHearsPitchDistanceStandstillAndStop) {
  ASSERT_TRUE(Audio::OpenLoopback());
  // The frame passes the latest changes on to the device, and the first capture is thrown away so
  // that the change itself is not measured.
  const auto hear = [] {
    RunFrames();
    Audio::Capture(0.05f);
    return Audio::Capture(0.1f);
  };
  const auto source = Tone();
  // The clip lasts 1 s and does not loop. The four captures before Stop use at most 0.15 + 3 *
  // 0.225 = 0.825 s of it; with many more, the silence after Stop would prove nothing.
  source->Play();
  const std::vector<float> near = hear();
  EXPECT_NEAR(Hertz(near), 440, 11);

  const auto ears = Spawn("{AudioListener: {}, at: [0, 0, 40]}");
  source->spatial = 1;
  source->pitch = 1.5f;
  const std::vector<float> far = hear();
  EXPECT_NEAR(Hertz(far), 660, 11);
  EXPECT_NEAR(Peak(far) / Peak(near), 0.25f, 0.02f);

  Frame::BeginStandstill(ears);
  EXPECT_LT(Peak(hear()), 0.001f);
  Frame::EndStandstill();
  EXPECT_GT(Peak(hear()), 0.01f);
  source->Stop();
  EXPECT_LT(Peak(hear()), 0.001f);
}

TEST_F(AudioTest, ABadRecipeIsReportedWithItsLine) {
  WriteContent("sounds/bad.yaml", "length: 1\nlayers:\n  a: {notes: C4 H2}\n");
  EXPECT_FALSE(Resources::Load<AudioClip>("bad"));
  ExpectError("bad.yaml:3");
}

TEST_F(AudioTest, EverySoundIsAudibleNeverClipsAndLoopsWithoutASeam) {
  for (const std::string& path : Content::List("sounds", "yaml")) {
    SCOPED_TRACE(path);
    const auto recipe = Resources::Load<AudioClip>(path)->recipe();
    const std::vector<float> samples = audio::Synthesise(*recipe);
    // Peak cannot find a NaN, because std::max keeps the earlier value when the comparison fails,
    // so this needs its own check.
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }));
    EXPECT_GT(Peak(samples), 0.03f);
    EXPECT_LT(Peak(samples), 0.9f);
    // A looping sound must end close to where it starts, and any other close to zero, or a click
    // would be heard.
    EXPECT_LT(std::abs(samples.back() - (recipe->loop ? samples.front() : 0)), 0.03f);
  }
}

}  // namespace
