/*
 * Times the flight of stars and bullets to the score by listening for its chimes. Spawn builds a
 * small scene from kFlight, the test starts an animation with a callback that sets `done`, and
 * Listen then steps frame by frame, filling `chimes` and `doneAt` with seconds counted from its
 * own start. The tests compare the gaps between those times, with tolerances counted in frames. A
 * last test checks that a screen's effects go with it.
 */
#include <map>

#include "engine/audio/audio_source.h"
#include "game/app/sound/sound_manager.h"
#include "game/data/local/battle_parameters.h"
#include "game/results/settlement/settle_ani_ctrl.h"
#include "game/results/settlement/settle_panel_of_golds.h"
#include "support/engine_test.h"

namespace {

using Orv::Data::PlayerShootParam;
using Orv::Data::ShootPhase;

// Thirteen markers on a line, three stars and a bullet.
constexpr char kFlight[] = R"(
SettleAniCtrl:
  pos: [P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12]
  go_Copper: Copper
  go_Sliver: Silver
  go_Gold: Gold
  bullet: Bullet
children:
  P0: {at: [0, 0]}
  P1: {at: [10, 0]}
  P2: {at: [20, 0]}
  P3: {at: [30, 0]}
  P4: {at: [40, 0]}
  P5: {at: [50, 0]}
  P6: {at: [60, 0]}
  P7: {at: [70, 0]}
  P8: {at: [80, 0]}
  P9: {at: [90, 0]}
  P10: {at: [100, 0]}
  P11: {at: [110, 0]}
  P12: {at: [120, 0]}
  Copper: {active: false, scale: 0.3}
  Silver: {active: false, scale: 0.3}
  Gold: {active: false, scale: 0.3}
  Bullet: {scale: 0}
)";

class SettleFlightTest : public EngineTest, public Object {
 protected:
  SettleFlightTest() { Orv::Sound::SoundManager::Instance(); }

  // Runs frame by frame, noting when a score chime starts (a channel starts it, or starts it over)
  // and when `done` is reached.
  void Listen(double seconds, const bool& done) {
    const double start = Time::preciseReal();
    std::map<const AudioSource*, float> heard;
    const auto chiming = [](const AudioSource& source) {
      return source.playing() && source.clip && source.clip->name() == kChime;
    };
    // A chime already sounding is noted first, so that it does not count as a new one.
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>(Search::All)) {
      if (chiming(*source)) heard[source.get()] = source->time();
    }
    while (Time::preciseReal() - start < seconds) {
      RunFrames(1);
      const double now = Time::preciseReal() - start;
      for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>(Search::All)) {
        const bool chimes = chiming(*source);
        const auto last = heard.find(source.get());
        // Playing time that runs backwards means a restart: a channel at 0.10 s in one frame and
        // 0.02 s in the next has begun a second chime, though it was playing both times.
        if (chimes && (last == heard.end() || source->time() < last->second))
          this->chimes.push_back(now);
        if (chimes) {
          heard[source.get()] = source->time();
        } else {
          // Forgetting a silent channel lets its next chime count whatever its playing time.
          heard.erase(source.get());
        }
      }
      if (done && !doneAt) doneAt = now;
    }
  }

  static constexpr char kChime[] = "SE_SCORE_SHOW";
  static constexpr double kFrame = 1.0 / 60;
  std::vector<double> chimes;
  std::optional<double> doneAt;
};

TEST_F(SettleFlightTest, ThreeBulletsChimeHalfAFlightApartAndFinishAfterTheThird) {
  const auto flight = Spawn(kFlight)->GetComponent<SettleAniCtrl>();
  RunFrames(1);
  bool done = false;
  flight->BulletAni(3, Bind([&done] { done = true; }));
  Listen(1, done);
  ASSERT_EQ(chimes.size(), 3u);
  EXPECT_LT(chimes[0], kFrame * 3);
  EXPECT_NEAR(chimes[1] - chimes[0], 0.15, kFrame * 1.01);
  EXPECT_NEAR(chimes[2] - chimes[1], 0.15, kFrame * 1.01);
  ASSERT_TRUE(doneAt);
  // The bullets chime at about 0, 0.15 and 0.30 s, and the end comes one more gap after the third.
  EXPECT_NEAR(*doneAt, 0.45, kFrame * 1.01);
  EXPECT_FLOAT_EQ(flight->object()->At("Bullet")->localScale().x, 1);
}

// Each grade shows its own stars; they meet, only the copper one flies on, and then the bullets.
TEST_F(SettleFlightTest, TheStarsOfEachGradeMeetAndTheCopperOneCarriesOnToTheScore) {
  const struct {
    ShootPhase phase;
    bool silver, gold;
  } grades[] = {{ShootPhase::Copper, false, false},
                {ShootPhase::Silver, true, false},
                {ShootPhase::Gold, true, true}};
  for (const auto& grade : grades) {
    SCOPED_TRACE(static_cast<int>(grade.phase));
    // Both belong to the fixture and outlive a pass of the loop, so the last grade's times must go
    // first.
    chimes.clear();
    doneAt.reset();
    const Ref<SceneObject> root = Spawn(kFlight);
    const auto flight = root->GetComponent<SettleAniCtrl>();
    RunFrames(1);
    bool done = false;
    flight->PlayStarAni({.phase = grade.phase}, 2, {}, Bind([&done] { done = true; }));
    RunFrames(1);
    EXPECT_TRUE(root->At("Copper")->activeSelf());
    EXPECT_EQ(root->At("Silver")->activeSelf(), grade.silver);
    EXPECT_EQ(root->At("Gold")->activeSelf(), grade.gold);
    Listen(1.5, done);
    // One chime as the stars meet after 0.3 s, one for each bullet from 0.6 s on.
    ASSERT_EQ(chimes.size(), 3u);
    ASSERT_TRUE(doneAt);
    // The stars meet at 0.3 s, the two bullets chime at 0.6 and 0.75 s and the end is at 0.9 s,
    // which is 0.6 s after the first chime.
    EXPECT_NEAR(*doneAt - chimes[0], 0.3 + 0.3, kFrame * 2.01);
    EXPECT_FALSE(root->At("Silver")->activeSelf());
    EXPECT_FALSE(root->At("Gold")->activeSelf());
    EXPECT_LT(Distance(root->At("Copper")->position(), root->At("P12")->position()), 0.01f);
    EXPECT_FLOAT_EQ(root->At("Copper")->localScale().x, 1);
    Destroy(root);
  }
}

// The screen's second burst comes a second after the first; a screen that goes before then takes
// both with it.
TEST_F(SettleFlightTest, TheGoldScreenLeavesNoBurstBehindWhenItGoesEarly) {
  const Ref<SceneObject> screen =
      Instantiate(Resources::Template("UnPack/Dungeon/SettlementPanelPractice"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Scenes::Find("Fx(Clone)"));
  Destroy(screen);
  // The screen went at 0.5 s; waiting on to 2 s passes the moment when the second burst was due.
  RunSeconds(1.5f);
  EXPECT_FALSE(Scenes::Find("Fx(Clone)"));
}

}  // namespace
