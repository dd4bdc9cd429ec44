/*
 * Plays sounds through the sound manager, the global sound helpers and a controller built from
 * scene text, lets the engine run, and then checks what is still audible. Music is looked up in
 * the sound engine, while effects are looked up by name in the manager.
 */
#include "game/app/app.h"
#include "game/app/sound/sound_controller.h"
#include "game/app/sound/sound_engine.h"
#include "game/app/sound/sound_manager.h"
#include "game/data/local/player_proxy.h"
#include "support/engine_test.h"

namespace {

using namespace Orv::Sound;

class SoundTest : public EngineTest {
 protected:
  void Mute(MuteType flags) {
    Orv::Data::PlayerProxy::instance().SetMuteType(static_cast<int16_t>(flags));
    ExpectError("usr.bin");
  }
  static bool MusicPlays() { return SoundEngine::Instance()->IsPlaying("BGM_LOBBY", 1); }

  SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundTest, EffectsShareSevenChannelsAndLeaveTheMusicAlone) {
  sound.PlayBGM("BGM_LOBBY");
  for (int i = 0; i < 7; ++i) PlaySound("SE_STAR");
  // The seven copies of SE_STAR hold all the channels, so this eighth effect finds none free and
  // does not start.
  PlaySound("SE_SHOOT1");
  RunFrames(2);
  EXPECT_TRUE(MusicPlays());
  EXPECT_FALSE(sound.IsPlaying("SE_SHOOT1"));
  sound.Stop(1);
  EXPECT_TRUE(sound.IsPlaying("SE_STAR"));
}

TEST_F(SoundTest, MutedEffectsDoNotStartButStoppingAndFadingStillWork) {
  sound.PlayBGM("BGM_LOBBY");
  LoopSound("SE_ROLL");
  LoopSound("SE_GAUGE");
  RunFrames(2);
  Mute(MuteType::SoundEff);
  PlaySound("SE_SHOOT1");
  sound.Stop("SE_ROLL");
  sound.StopClip("SE_GAUGE");
  FadeOutMusic();
  RunSeconds(0.5f);
  for (const char* name : {"SE_SHOOT1", "SE_ROLL", "SE_GAUGE"}) EXPECT_FALSE(sound.IsPlaying(name));
  EXPECT_TRUE(MusicPlays());
  // The two waits bracket the fade: the music still plays after 0.5 seconds and has ended by 1.1
  // seconds.
  RunSeconds(0.6f);
  EXPECT_FALSE(MusicPlays());
}

TEST_F(SoundTest, TheControllerKeepsTheFirstOfTwoNamesAndGoesOn) {
  const auto root = Spawn(R"(
SoundController: {}
children:
  a: {AudioSource: {clip: Sound/SE_STAR}}
  a#2: {AudioSource: {clip: Sound/SE_STAR}}
  b: {AudioSource: {clip: Sound/SE_STAR}}
)");
  RunFrames();
  ExpectError("Two sounds are named a");
  // No source is called c, so that call ends in an error. That b still plays shows the duplicate
  // name did not cut the controller's setup short.
  for (const char* name : {"a", "b", "c"}) SoundController::instance->Play(name);
  ExpectError("Cant get sound: c");
  const auto sources = root->ComponentsInChildren<AudioSource>();
  EXPECT_TRUE(sources[0]->playing() && !sources[1]->playing() && sources[2]->playing());
}

}  // namespace
