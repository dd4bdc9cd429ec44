/*
 * Checks the deer's animator by its parameters alone. Command sets them, frames are run, and the
 * tests read hoof positions or the name of the current state. One test measures walking and
 * running speed, the other tries the ways between states.
 */
#include "engine/anim/animator.h"
#include "support/engine_test.h"

namespace {

class AnimalBodyTest : public EngineTest {
 protected:
  void Command(int state, int child = 0, float moveSpeed = -1) {
    animator->SetInt("State", state);
    animator->SetInt("ChildState", child);
    animator->SetFloat("MoveSpeed", moveSpeed);
  }

  // How fast a hoof moves backwards while it bears weight.
  float GroundSpeed(std::string_view bone) {
    constexpr float kPlantedHeight = 0.45f;
    constexpr int kFrames = 198;  // Whole strides of the walk.
    const Ref<SceneObject> hoof = deer->FindDescendant(bone);
    float distance = 0;
    int planted = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const float before = hoof->position().z;
      RunFrames();
      // Leaves out frames in which the hoof is lifted or swings forward.
      if (hoof->position().y > kPlantedHeight || hoof->position().z > before) continue;
      distance += before - hoof->position().z;
      ++planted;
    }
    return distance / static_cast<float>(planted) * Time::kFramesPerSecond;
  }

  Ref<SceneObject> deer = Spawn("extends: animals/deer");
  // Members are set up in this order, so deer must stay above animator.
  Ref<Animator> animator = deer->GetComponent<Animator>();
};

TEST_F(AnimalBodyTest, HoovesKeepPaceWithTheDocumentedSpeeds) {
  // The tolerance is a quarter: 2.55 to 4.25 for the walk and 12 to 20 for the run.
  for (const auto& [blend, speed] : {std::pair(0.001f, 3.4f), std::pair(1.0f, 16.0f)}) {
    Command(4, 0, blend);
    // Lets the change into Move settle before measuring.
    RunSeconds(0.5f);
    for (const char* hoof : {"HandL", "HandR", "FootL", "FootR"}) {
      EXPECT_NEAR(GroundSpeed(hoof), speed, speed * 0.25f) << hoof;
    }
  }
}

// The game waits for these states by name, so one that cannot be reached would stall an animal.
TEST_F(AnimalBodyTest, EveryCommandReachesItsStateFromEveryOther) {
  // State, ChildState and the name of the state they must lead to.
  const std::tuple<int, int, std::string> commands[] = {
      {0, 0, "Idle.Empty"},      {1, 1, "Look"},
      {1, 2, "Graze"},           {1, 3, "Idle.Normal.Behavior"},
      {2, 1, "Alert"},           {4, 0, "Move"},
      {5, 1, "Attack.Attack01"}, {6, 0, "Hit"},
      {7, 1, "Death01"},         {7, 2, "Death02"}};
  const auto reaches = [&](const std::string& name) {
    // Gives up after 150 frames. The name is checked first, so a state already reached costs no
    // frame.
    for (int frame = 0; frame < 150 && !animator->currentState().IsName(name); ++frame) RunFrames();
    return animator->currentState().IsName(name);
  };
  for (const auto& [fromState, fromChild, from] : commands) {
    for (const auto& [state, child, name] : commands) {
      // Nothing has to lead out of death, and pairs with the same State are left out. That leaves
      // 66 pairs.
      if (fromState == 7 || fromState == state) continue;
      animator->Reset();
      Command(fromState, fromChild);
      // If the start is not reached the pair proves nothing, so the test ends here.
      ASSERT_TRUE(reaches(from));
      Command(state, child);
      EXPECT_TRUE(reaches(name)) << from << " to " << name;
    }
  }
}

}  // namespace
