/*
 * Checks clips played by Animation and state machines played by Animator, on objects spawned from
 * YAML. Clip events and state changes leave their trace in one shared string, so a test can
 * compare their order as well as their number. Other results are read from positions, fields and
 * state names after a set time.
 */
#include "engine/anim/animation.h"

#include "engine/anim/animator.h"
#include "engine/core/probe.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace {

// Shared by Listener and Doorman. The fixture empties it before each test.
std::string heard;

class Listener : public Component {
 public:
  // Clip events call methods by name, so both must be registered here.
  static void Describe(Type<Listener>& type) {
    type.Method("Hear", &Listener::Hear).Method("Vanish", &Listener::Vanish);
  }

 private:
  void Hear(const std::string& word) { heard += word; }
  // Destroys the object at once, while the player is still giving out events.
  void Vanish() { DestroyNow(object()); }
};
REGISTER_COMPONENT(Listener);

// Writes "+" on entering its state and "-" on leaving it.
struct Doorman : StateBehaviour {
  void OnStateEnter(Animator&, const StateInfo&) override { heard += "+"; }
  void OnStateExit(Animator&, const StateInfo&) override { heard += "-"; }
};
REGISTER_STATE_BEHAVIOUR(Doorman);

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() { heard.clear(); }
};

TEST_F(AnimationTest, AClipDrivesObjectsAndFieldsAndEndsOnItsLastKey) {
  auto root = Spawn(R"(
    children: {Body: {children: {Head: {at: [0, 5, 0], Image: , Probe: }}}}
    Animation:
      autoPlay: true
      clips:
        Show:
          ease: linear
          tracks:
            Head.move: {0: 0, 1: [4, 0, 0]}
            Body/Head.Image.color: {0: "#000000", 1: "#FFFFFF"}
            Head.Probe.number: {0: 1, 0.6: 7}
            Body.active: {0: true, 1: false})");
  auto head = root->At("Body/Head");
  // Halfway, the move adds 2 to the x where Head began and the colour is at 0.5. The number holds
  // 1 until its key at 0.6 and is not blended.
  RunSeconds(0.5f);
  EXPECT_LT(Distance(head->localPosition(), Vec3(2, 5, 0)), 1e-3f);
  EXPECT_NEAR(head->GetComponent<Image>()->color().r, 0.5f, 1e-3f);
  EXPECT_EQ(head->GetComponent<Probe>()->number, 1);
  RunSeconds(1);
  EXPECT_EQ(head->localPosition(), Vec3(4, 5, 0));
  EXPECT_EQ(head->GetComponent<Probe>()->number, 7);
  // Body was switched off by the last key, and Head with it. The player sits on the root, so it
  // could reach its end.
  EXPECT_FALSE(head->activeInHierarchy() || root->GetComponent<Animation>()->isPlaying());
}

TEST_F(AnimationTest, NoSpeedSkipsAnEvent) {
  // One frame at speed 105 covers 105 / 60 = 1.75 lengths of the clip. A loop passes a, b, c and
  // then a and b again; pingPong turns at c and meets b on the way back. A negative speed starts
  // from the end, and speed 0 still gives the event at the start.
  const struct {
    const char* wrap;
    float speed;
    const char* expected;
  } kCases[] = {{"once", 1, "a"},         {"once", 5000, "abc"},  {"once", -5000, "cba"},
                {"once", 0, "a"},         {"loop", 105, "abcab"}, {"hold", 5000, "abc"},
                {"pingPong", 105, "abcb"}};
  for (const auto& each : kCases) {
    // The fixture clears this once for each test, not for each case.
    heard.clear();
    auto player = Spawn(Format("{{Listener: , Animation: {{clips: {{A: {{wrap: {0}, events: "
                               "[[0, Hear, a], [0.5, Hear, b], [1, Hear, c]]}}}}}}}}",
                               each.wrap))
                      ->GetComponent<Animation>();
    player->SetSpeed("A", each.speed);
    player->Play();
    RunFrames();
    EXPECT_EQ(heard, each.expected) << each.wrap << " at " << each.speed;
    DestroyNow(player->object());
  }
}

TEST_F(AnimationTest, AnEventMayDestroyItsOwnPlayer) {
  // Both events are due at time 0, so one is still waiting when the first destroys the player.
  auto root = Spawn(
      "{Listener: , Animation: {autoPlay: true, clips: {A: {events: [[0, Vanish], [0, Hear, "
      "x]]}}}}");
  RunFrames(2);
  EXPECT_FALSE(root);
}

TEST_F(AnimationTest, DeadTracksAndUnknownMethodsAreReportedWithTheirLines) {
  WriteContent("templates/t/bad.yaml",
               "Animation:\n  clips:\n    A:\n      tracks: {Gone.scale: {0: 1}}\n"
               "      events: [[0, Nobody]]");
  Resources::Template("t/bad")->componentList()[0]->Validate();
  ExpectError("t/bad.yaml:4: there is no object 'Gone'");
  ExpectError("t/bad.yaml:5");
}

// Follows one animator from Idle to Move, through Flinch and back to Idle. The controller replaces
// the clip run, so its x is 6 and not 10; at Pace 0.5 the state Move then gives (2 + 6) / 2 = 4.
TEST_F(AnimationTest, TheStateMachineBlendsFollowsItsConditionsAndCanBeOverridden) {
  WriteContent("animators/t/beast.yaml", R"(
    parameters: {Pace: float, Moving: bool, Hit: trigger}
    clips: {run: {tracks: {.x: {0: 10, 1: 10}}}}
    states:
      Idle.Empty: {behaviours: {Doorman: }}
      Move: {by: Pace, clips: {0: {tracks: {.x: {0: 2, 1: 2}}}, 1: run}}
      Flinch: {clip: {length: 0.5}, to: [{state: Idle, blend: 0}]}
    machines: {Idle: {to: [{state: Move, when: Moving, blend: 0.5}]}}
    any: [{state: Flinch, when: Hit, blend: 0}])");
  auto root = Spawn(
      "Animator: {controller: {extends: t/beast, clips: {run: {tracks: {.x: {0: 6, 1: 6}}}}}}");
  auto animator = root->GetComponent<Animator>();
  animator->SetFloat("Pace", 0.5f);
  animator->SetBool("Moving", true);
  RunSeconds(0.25f);
  EXPECT_TRUE(animator->IsTransition("Empty -> Move"));
  EXPECT_TRUE(animator->currentState().IsName("Base Layer.Idle.Empty"));
  // Half of the 0.5 second blend is done, so x is halfway from 0 to 4.
  EXPECT_NEAR(root->localPosition().x, 2, 1e-3f);
  RunSeconds(1.25f);
  // The time of Move counts from the start of the blend: 0.25 + 1.25 seconds in a clip of length
  // 1.
  EXPECT_NEAR(animator->currentState().normalizedTime, 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(root->localPosition().x, 4);

  // Without this, Idle would lead straight back to Move after the flinch.
  animator->SetBool("Moving", false);
  animator->SetTrigger("Hit");
  RunFrames();
  // Taking the transition uses up the trigger.
  EXPECT_TRUE(animator->currentState().IsName("Flinch") && !animator->GetBool("Hit"));
  EXPECT_FLOAT_EQ(root->localPosition().x, 0);
  RunSeconds(1);
  // Entered at the start, left for Move, and entered again when the flinch ended after 0.5
  // seconds.
  EXPECT_EQ(heard, "+-+");
}

// Sway on the base layer drives x and y, while Kick and Wave drive only y from higher layers. So x
// stays 3 throughout, and y shows which layer wins.
TEST_F(AnimationTest, ALayerPlaysOverTheBaseOnWhatItsClipDrivesUntilItsClipEnds) {
  auto root = Spawn(R"(
Animator:
  controller:
    states:
      Sway: {clip: {wrap: loop, length: 1, tracks: {.x: {0: 3, 1: 3}, .y: {0: 1, 1: 1}}}}
      Kick: {layer: 1, clip: {length: 0.5, tracks: {.y: {0: 8, 0.5: 8}}}}
      Wave: {layer: 2, clip: {wrap: loop, length: 1, tracks: {.y: {0: 5, 1: 5}}}})");
  auto animator = root->GetComponent<Animator>();
  RunFrames();
  EXPECT_FALSE(animator->Play("Kick", 2)) << "on its own layer only";
  EXPECT_TRUE(animator->Play("Kick"));
  RunFrames();
  EXPECT_TRUE(animator->currentState().IsName("Sway"));
  EXPECT_TRUE(animator->layerState(1).IsName("Kick"));
  EXPECT_FLOAT_EQ(root->localPosition().x, 3) << "what the layer leaves alone";
  EXPECT_FLOAT_EQ(root->localPosition().y, 8);
  EXPECT_TRUE(animator->Play("Wave", 2));
  RunFrames();
  EXPECT_FLOAT_EQ(root->localPosition().y, 5) << "the higher layer wins";
  // Stops Wave, whose loop would otherwise go on covering y.
  animator->Reset();
  RunSeconds(0.1f);
  animator->Play("Kick");
  // Longer than the 0.5 seconds of Kick, so y falls back to the 1 of Sway.
  RunSeconds(0.6f);
  EXPECT_FALSE(animator->layerState(1).IsName("Kick")) << "a clip that plays once ends";
  EXPECT_FLOAT_EQ(root->localPosition().y, 1);
}

}  // namespace
