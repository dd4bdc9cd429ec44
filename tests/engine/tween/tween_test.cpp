/*
 * Checks tweens by running frames of a sixtieth of a second and comparing positions, alphas and
 * the letters that callbacks add to a shared string. Asker asks for calls from inside a frame, and
 * Swatch gives colour tweens something to tint. Many expected values follow from counting frames,
 * so the frame length and the order of updates and tweens within a frame matter to them.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace {

class Swatch : public Component, public Tintable {
 public:
  static void Describe(Type<Swatch>&) {}
  Color color() const override { return tint; }
  void SetColor(Color color) override { tint = color; }

  Color tint;
};

REGISTER_COMPONENT(Swatch);

// Asks for a call from its first update, which comes before the frame's tweens.
class Asker : public Component {
 public:
  static void Describe(Type<Asker>&) {}
  void Update() override {
    // The flag is set before the call, so later updates do not ask again.
    if (!std::exchange(asked, true)) ask();
  }

  // Has to be set before the first frame runs, as the first update calls it.
  std::function<void()> ask;
  bool asked = false;
};

REGISTER_COMPONENT(Asker);

class TweenTest : public EngineTest {
 protected:
  Action<> Note(char letter) {
    // Binding to the box does not make it the tween's target: a delayed call noted this way
    // outlives KillAllOf(box).
    return box->Bind([this, letter] { notes += letter; });
  }
  float x() const { return box->localPosition().x; }

  Ref<SceneObject> box = SceneObject::Create("Box");
  std::string notes;
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutJumps) {
  for (int kind = 0; kind <= static_cast<int>(Easing::InOutBounce); ++kind) {
    const auto easing = static_cast<Easing>(kind);
    for (int i = 0; i < 1000; ++i) {
      // Steps of a thousandth may change the value by 0.05 at most, which leaves room for steep
      // curves but not for a break between pieces.
      ASSERT_NEAR(Eased(easing, i / 1000.0f), Eased(easing, (i + 1) / 1000.0f), 0.05) << kind;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Easing::OutCubic, 0.5f), 0.875f);
  EXPECT_NEAR(Eased(Easing::OutBounce, 0.5f), 0.765625, 1e-5);
  // This curve first pulls back below its start.
  EXPECT_LT(Eased(Easing::InBack, 0.3f), 0);
}

TEST_F(TweenTest, StartsAfterItsDelayFromWhatItFindsAndEndsOnTime) {
  const Tween tween = Tween::LocalMoveX(box, 20, 0.5f).Delay(0.5f).OnComplete(Note('c'));
  // Set after the tween was made but within its delay, so the move must start from 10, not 0.
  box->SetLocalPosition({10, 0, 0});
  Tween::LocalMoveY(box, 4, 1);
  RunFrames(45);
  // Frame 45 is 0.75 s: half a second of delay, then half of the way from 10 to 20.
  EXPECT_NEAR(x(), 15, 1e-3);
  RunFrames(14);
  EXPECT_TRUE(tween.active());
  RunFrames(1);
  EXPECT_EQ(box->localPosition(), Vec3(20, 4, 0));
  EXPECT_EQ(notes, "c");
  // Calls on a finished tween and on an empty handle must do no harm.
  tween.Ease(Easing::InBack).Kill();
  Tween().Pause();
}

TEST_F(TweenTest, PingPongsPausesAndHeedsTheTimeScale) {
  Time::SetScale(0);
  Tween::DelayedCall(0.1f, Note('s'));
  const Tween tween = Tween::LocalMoveX(box, 10, 1).From(2.0f).PingPong(1).Unscaled();
  // From takes effect at once, before any frame.
  EXPECT_EQ(x(), 2);
  RunSeconds(1.25f);
  tween.Pause();
  RunSeconds(1);
  // One second out to 10, then a quarter of the way back to 2 gives 8. The paused second adds
  // nothing.
  EXPECT_NEAR(x(), 8, 1e-3);
  tween.Resume();
  RunSeconds(0.75f);
  EXPECT_TRUE(tween.done());
  EXPECT_EQ(x(), 2);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AnglesAreNotWrapped) {
  Tween::RotateX(box, 720, 1);
  RunFrames(20);
  // A third of 720 degrees is 240. Turning the short way between the two rotations would not move
  // at all, as 720 degrees ends where it began.
  EXPECT_LT(Angle(box->localRotation(), Quat::Euler(240, 0, 0)), 0.1f);
}

TEST_F(TweenTest, FollowsACurveAtAnEvenSpeed) {
  // Three of the four points coincide, so an uneven pace would show: by length, half the time must
  // give half the height. Heading straight up means a turn of 90 degrees.
  Tween::MoveAlong(box, {Vec3(), Vec3(), Vec3(), Vec3(0, 10, 0)}, 1, Tween::Facing::Along2D);
  RunSeconds(0.5f);
  EXPECT_NEAR(box->position().y, 5, 0.05);
  EXPECT_NEAR(box->euler().z, 90, 0.1);
}

TEST_F(TweenTest, FadesEachWidgetFromItsOwnAlpha) {
  const auto solid = box->AddComponent<Swatch>();
  const auto faint = SceneObject::Create("Faint", box)->AddComponent<Swatch>();
  faint->SetAlpha(0.5f);
  Tween::Alpha(box, 0, 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(solid->alpha(), 0.5, 1e-3);
  EXPECT_NEAR(faint->alpha(), 0.25, 1e-3);
}

TEST_F(TweenTest, EndsWithItsTargetAndLetsGoOfIt) {
  const int objectsBefore = Object::CountInMemory();
  const auto swatch = SceneObject::Create("Doomed")->AddComponent<Swatch>();
  Tween::Scale(swatch->object(), 2, 1).OnComplete(Note('x'));
  // Bound to the swatch, this tween ends with it and its completion is not called.
  Tween::Value(0, 1, 1, swatch->Bind([swatch](float alpha) {
    swatch->SetAlpha(alpha);
  })).OnComplete(Note('x'));
  // A tween without a target does not complete either.
  Tween::Move({}, Vec3(), 1).OnComplete(Note('x'));
  // A delayed call given no target is still made, though the component that bound it is gone.
  Tween::DelayedCall(1, swatch->Bind([this] { notes += 'd'; }));
  Destroy(swatch->object());
  RunSeconds(1.1f);
  EXPECT_EQ(notes, "d");
  // The callbacks hold references to the swatch, so the count returns to its old value once the
  // tweens have let go of them.
  EXPECT_EQ(Object::CountInMemory(), objectsBefore);
}

TEST_F(TweenTest, KillingAnObjectsTweensTakesThoseOfItsComponents) {
  Tween::Color(box->AddComponent<Swatch>(), Color::Red(), 1);
  Tween::MoveX(box, 1, 1);
  const Tween other = Tween::DelayedCall(1, {});
  // Null matches nothing, not even the delayed call that has no target.
  Tween::KillAllOf(nullptr);
  EXPECT_EQ(Tween::count(), 3);
  Tween::KillAllOf(box);
  EXPECT_EQ(Tween::count(), 1);
  EXPECT_TRUE(other.active());
}

// The frame a call falls due in follows from when it was asked for, the time scale and pauses.
TEST_F(TweenTest, DelayedCallsFallDueOnTheirFrame) {
  struct Case {
    const char* name;
    float seconds;
    float scale;
    int expected;  // frames from the one it was asked in
  };
  // The frame of asking already counts, since tweens run after updates: half a second is 30
  // frames, so the call comes 29 later.
  const Case cases[] = {
      {"at once", 0, 1, 0},           {"negative", -1, 1, 0},
      {"one frame", 1.0f / 60, 1, 0}, {"half a second", 0.5f, 1, 29},
      {"half speed", 0.5f, 0.5f, 59},
  };
  for (const Case& test : cases) {
    Time::SetScale(test.scale);
    int asked = -1;
    int called = -1;
    box->AddComponent<Asker>()->ask = [&] {
      asked = Time::frame();
      Tween::DelayedCall(test.seconds, box->Bind([&] { called = Time::frame(); }));
    };
    RunFrames(90);
    EXPECT_EQ(called - asked, test.expected) << test.name;
    // Makes way for a fresh Asker that has not asked yet.
    Destroy(box->GetComponent<Asker>());
  }

  // Outside a frame, or from a tween's end, the count starts with the next frame.
  Time::SetScale(1);
  std::vector<int> frames;
  const int start = Time::frame();
  const auto note = [&] { frames.push_back(Time::frame() - start); };
  Tween::DelayedCall(0, box->Bind(note));
  Tween::DelayedCall(0.5f, box->Bind(note)).Unscaled();
  Tween::Scale(box, 2, 0.1f).OnComplete(box->Bind([&] { Tween::DelayedCall(0, box->Bind(note)); }));
  const Tween paused = Tween::DelayedCall(0.1f, box->Bind(note));
  paused.Pause();
  Time::SetScale(0.25f);
  // Ten frames at quarter speed are worth 2.5. The scaling needs 6, so it ends on frame 14 and its
  // call comes on 15. The paused call starts counting after frame 10 and comes on 16.
  RunFrames(10);
  paused.Resume();
  Time::SetScale(1);
  RunFrames(40);
  EXPECT_EQ(frames, (std::vector<int>{1, 15, 16, 30})) << "0, tween's end, paused, unscaled";
}

TEST_F(TweenTest, DelayedCallsEndUncalledWhenKilledOrBereft) {
  const auto swatch = box->AddComponent<Swatch>();
  const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
  const Tween handle = Tween::DelayedCall(0.2f, Note('h'));
  Tween::DelayedCall(swatch, 0.2f, Note('c'));
  Tween::DelayedCall(doomed, 0.2f, Note('d'));
  Tween::DelayedCall(0.2f, Note('k')).Delay(0.1f);
  Tween::DelayedCall(box, 0.5f, Note('b'));
  RunFrames(5);
  handle.Kill();
  Tween::KillAllOf(box);
  DestroyNow(doomed);
  EXPECT_FALSE(handle.active());
  EXPECT_FALSE(Tween::IsTweening(box));
  // The one left is k: it was given no target, so neither the box nor the destroyed object takes
  // it along.
  EXPECT_EQ(Tween::count(), 1);
  RunSeconds(1);
  EXPECT_EQ(notes, "k");
  Tween::DelayedCall(0.2f, Note('x'));
  Tween::DelayedCall(box, 0.2f, Note('y'));
  Tween::KillAll();
  RunSeconds(1);
  EXPECT_EQ(notes, "k");
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  Tween::DelayedCall(0, box->Bind([this] {
    Tween::KillAll();
    // The killed list includes x, due in this same frame. A hundred new calls make the list grow
    // while it is being worked through, and they wait for the next frame.
    for (int i = 0; i < 100; ++i) Tween::DelayedCall(0, i == 0 ? Note('n') : nullptr);
  }));
  Tween::DelayedCall(0, Note('x'));
  RunFrames(1);
  EXPECT_EQ(notes, "");
  RunFrames(1);
  EXPECT_EQ(notes, "n");
}

TEST_F(TweenTest, ABrokenUpdateIsLoggedOnceAndStillCompletes) {
  Tween::Value(0, 1, 0.5f, [](float) { throw std::runtime_error("broken"); }).OnComplete(Note('c'));
  RunSeconds(1);
  // The update throws on every frame, yet a single report is expected.
  ExpectError("broken");
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, SequencesRunInOrderAndDieAsOne) {
  const auto start = [&] {
    return Sequence()
        .Then(Tween::LocalMoveX(box, 10, 0.5f))
        .Also(Tween::DelayedCall(1, Note('a')))
        .Call(Note('b'))
        .Then(Tween::LocalMoveX(box, 0, 1))
        .OnComplete(Note('c'));
  };
  start();
  RunSeconds(1.5f);
  EXPECT_EQ(notes, "ab");
  EXPECT_NEAR(x(), 5, 1e-3);
  RunSeconds(0.5f);
  start().Kill();
  EXPECT_EQ(Tween::count(), 0);
  start();
  // Takes the whole sequence along, including the delayed call that has no target of its own.
  DestroyNow(box);
  RunSeconds(3);
  EXPECT_EQ(notes, "abc");
  EXPECT_EQ(Tween::count(), 0);
}

}  // namespace
