/*
 * Checks that events fed to Input between frames turn into states that last for whole frames: the
 * tests feed events, run a frame and then ask.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AKeyTappedWithinOneFrameIsSeenDownAndThenUp) {
  Input::SetKey(Key::W, true);
  // The release has to wait for the next frame, or a tap shorter than a frame would never be seen
  // as held.
  Input::SetKey(Key::W, false);
  RunFrames(1);
  EXPECT_TRUE(Input::keyHeld(Key::W));
  EXPECT_TRUE(Input::keyPressed(Key::W));
  EXPECT_FALSE(Input::keyHeld(Key::S));
  RunFrames(1);
  EXPECT_FALSE(Input::keyHeld(Key::W));
  EXPECT_TRUE(Input::keyReleased(Key::W));
  RunFrames(1);
  EXPECT_FALSE(Input::keyReleased(Key::W));
}

TEST_F(InputTest, AHeldKeyIsPressedOnlyInItsFirstFrame) {
  Input::SetKey(Key::Up, true);
  RunFrames(1);
  EXPECT_TRUE(Input::keyPressed(Key::Up));
  RunFrames(3);
  EXPECT_TRUE(Input::keyHeld(Key::Up));
  EXPECT_FALSE(Input::keyPressed(Key::Up));
}

TEST_F(InputTest, TheSecondButtonIsNoFingerButMovesThePointer) {
  Input::PressSecondary({100, 200});
  Input::ReleaseSecondary();
  RunFrames(1);
  EXPECT_TRUE(Input::secondaryPressed());
  // A click of this button moves the pointer but must not look like a touch to code that counts
  // fingers.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::pointerPosition(), Vec2(100, 200));
  RunFrames(1);
  EXPECT_FALSE(Input::secondaryPressed());
  EXPECT_TRUE(Input::secondaryReleased());
}

TEST_F(InputTest, KeysAreNamedAsTheDriverWritesThem) {
  EXPECT_EQ(KeyNamed("escape"), Key::Escape);
  EXPECT_EQ(KeyNamed("Right"), Key::Right);
  // An unknown name gives no key rather than some default.
  EXPECT_EQ(KeyNamed("F1"), std::nullopt);
}

}  // namespace
}  // namespace engine
