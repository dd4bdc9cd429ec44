/*
 * Steers the aim controller with simulated touches and reads the result from two nested objects:
 * the weapon and the body that is its parent. Touch has to come before DragBy, because a drag is
 * measured from the point where the touch began.
 */
#include "engine/input/input.h"
#include "game/shooting/aiming/finger_detect.h"
#include "game/shooting/shooter_fixture.h"

namespace {

class AimTest : public ShooterTest {
 protected:
  void Touch(Hand hand) {
    // The limits and the hand must be in place before the reset, and a frame must pass after the
    // press, so that BeginTouch finds the finger down.
    aim->curHandLike = Detached([](auto hand) { return hand; }, hand);
    aim->Init(-3, 3, -3, 3, player, {-20, 20}, {-10, 10});
    aim->OnReset();
    Input::Press(kStart);
    RunFrames();
    aim->BeginTouch();
  }
  void DragBy(Vec2 offset, int frames) {
    Input::Move(kStart + offset);
    RunFrames(frames);
  }
  // Euler angles may come back as 357 for -3, so they are brought into the signed range before
  // comparing.
  static Vec2 AnglesOf(const Ref<SceneObject>& level) {
    return {math::DeltaAngle(0, level->localEuler().x), math::DeltaAngle(0, level->localEuler().y)};
  }
  Vec2 weaponAngles() const { return AnglesOf(aim->object()); }
  Vec2 bodyAngles() const { return AnglesOf(aim->object()->parent()); }

  static constexpr Vec2 kStart{300, 500};
  Ref<AimController> aim = shooter->aimCtrl;
};

TEST_F(AimTest, AHeldOffsetTurnsTheWeaponAndThenTheBodyUpToItsLimits) {
  Touch(Hand::RightHand);
  DragBy({100, 0}, 10);
  EXPECT_NEAR(weaponAngles().y, 1.5f, 0.01f);
  EXPECT_NEAR(bodyAngles().y, 0, 0.01f);
  DragBy({100, 100}, 600);
  EXPECT_LT(Distance(weaponAngles(), {-3, 3}), 0.01f);
  EXPECT_LT(Distance(bodyAngles(), {-10, 20}), 0.01f);
}

TEST_F(AimTest, TheLeftHandsMirroredBodyTurnsTheOtherWay) {
  Touch(Hand::LeftHand);
  // At 1.5 degrees per 10 frames the weapon reaches its limit of 3 after 20 frames. The last 10
  // turn the body by 1.5, here to the negative side.
  DragBy({100, 0}, 30);
  EXPECT_NEAR(bodyAngles().y, -1.5f, 0.01f);
}

TEST_F(AimTest, TheMachineGunFollowsMovementAndItsKickEnds) {
  GamePredata::Instance().CsGunSensitivity = 1;
  Hold(Global::WeaponType::Machinegun);
  Touch(Hand::RightHand);
  DragBy({20, 0}, 30);
  // The drag of 20 counts once, as 1 degree, although the finger rests there for 30 frames.
  EXPECT_NEAR(weaponAngles().y, 1, 0.01f);

  aim->InitOffsetData(0, 0.2f, 0.5f);
  aim->ShootWithRecoil();
  RunSeconds(0.55f);
  const float kicked = weaponAngles().x;
  EXPECT_LT(kicked, -0.5f);
  RunSeconds(0.5f);
  EXPECT_NEAR(weaponAngles().x, kicked, 0.01f);
}

TEST(AimPolygon, IsEnteredThroughTheSmallOutlineAndLeftThroughTheLarge) {
  using enum AimPolygon::Status;
  AimPolygon thumb(1, Hand::RightHand);
  // This point lies between the two outlines, so the answer depends on the state before: Outside
  // now, Staying once the thumb has entered.
  EXPECT_EQ(thumb.inPolygon({0, -3}), Outside);
  EXPECT_EQ(thumb.inPolygon({-2, 2}), Entered);
  EXPECT_EQ(thumb.inPolygon({0, -3}), Staying);
  EXPECT_EQ(thumb.inPolygon({0, -6}), Outside);
  thumb.OnHandLikeChanged(Hand::LeftHand);
  EXPECT_EQ(thumb.inPolygon({-2, 2}), Outside);
}

}  // namespace
