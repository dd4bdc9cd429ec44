/*
 * Checks queries, falling bodies, forces and ragdolls against distances and speeds worked out from
 * the sizes in each scene. Objects are spawned from short texts, time is run forward, and resting
 * places are compared with some tolerance, since a simulation settles only nearly. An Ear on an
 * object writes down what it is told, so that one string shows both the order and the number of
 * calls.
 */
#include "engine/physics/physics.h"

#include "engine/physics/ragdoll.h"
#include "support/engine_test.h"

namespace {

// Two units thick around -1, so that its top lies at a height of 0.
constexpr std::string_view kFloor = "{at: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}";

struct Ear : Component, ContactListener, TriggerListener {
  void OnContact(const Contact& contact) override {
    heard += "touch " + contact.other->object()->tag() + ";";
  }
  void OnTriggerEnter(const Ref<Collider>& other) override { heard += "in;"; }
  void OnTriggerExit(const Ref<Collider>& other) override { heard += "out;"; }
  std::string heard;
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysMeetEveryShapeAtItsScaledSurfaceAndIgnoreTheOneTheyStartIn) {
  for (const char* shape : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {}",
                            "MeshCollider: {mesh: cube}"}) {
    SCOPED_TRACE(shape);
    const auto object =
        Spawn(Format("{{at: [0, 0, 500], scale: 4, rotation: [0, 90, 0], {0}}}", shape));
    const auto hit = Physics::Raycast({{0, 0.01f, 0}, Vec3::Forward()});
    ASSERT_TRUE(hit);
    // At scale 4 each shape reaches 2 from its centre, so its surface lies at 500 - 2 = 498; the
    // limit of 497 below falls just short of it.
    EXPECT_NEAR(hit->distance, 498, 0.01f);
    EXPECT_LT(Angle(hit->normal, Vec3::Back()), 1);
    EXPECT_FALSE(Physics::Raycast({{}, Vec3::Forward()}, 497));
    EXPECT_FALSE(Physics::Raycast({{2.1f, 0, 0}, Vec3::Forward()}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 500}, Vec3::Forward()}));

    // The sphere of radius 1 at 2.5 reaches in to 1.5 and grazes the side at 2; at 3.1 it reaches
    // only to 2.1 and misses.
    const auto swept = Physics::SweepSphere({{2.5f, 0, 0}, Vec3::Forward()}, 1, 600);
    ASSERT_EQ(swept.size(), 1u);
    EXPECT_NEAR(Distance(swept[0].point, {2.5f, 0, swept[0].distance}), 1, 0.02f);
    EXPECT_TRUE(Physics::SweepSphere({{3.1f, 0, 0}, Vec3::Forward()}, 1, 600).empty());

    // Unlike a ray, a sweep that starts inside a shape reports it, at distance 0.
    const auto started = Physics::SweepCapsule({0, 0, 490}, {0, 0, 510}, 1, Vec3::Forward(), 20);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].distance, 0);
    EXPECT_NEAR(started[0].point.z, 498, 0.01f);
    DestroyNow(object);
  }
}

TEST_F(PhysicsTest, QueriesSeeTheMovesOfTheSameFrameAndObeyTheirFilters) {
  const auto far = Spawn("{at: [0, 0, 20], layer: Ground, children: {Bone: {SphereCollider: {}}}}");
  const auto near = Spawn("{at: [0, 0, 10], SphereCollider: {isTrigger: true}}");
  const Ray ray({}, Vec3::Forward());
  ASSERT_EQ(Physics::RaycastAll(ray).size(), 2u);
  EXPECT_EQ(Physics::RaycastAll(ray)[0].collider->object(), near);
  // The nearer sphere, which is a trigger, is passed over here by its layer and below by the
  // trigger setting; 19.5 is 20 less the radius of 0.5.
  EXPECT_NEAR(Physics::Raycast(ray, 99, Layers::Mask({"Ground"}))->distance, 19.5f, 0.01f);
  EXPECT_NEAR(Physics::Raycast(ray, 99, LayerMask::All(), Triggers::Ignore)->distance, 19.5f,
              0.01f);

  // No frame is run between these changes and the queries, which must see them all the same.
  far->Move({5, 0, 0});
  near->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_EQ(Physics::OverlapSphere({5, 1, 20}, 0.6f).size(), 1u);
}

TEST_F(PhysicsTest, AFallingBodyPassesTriggersLandsAndTellsItsListenersOnce) {
  Spawn(kFloor)->SetTag("floor");
  Spawn("{at: [0, 4, 0], BoxCollider: {isTrigger: true, size: [9, 1, 9]}}");
  const auto crate = Spawn("{at: [0, 8, 0], BoxCollider: {}, RigidBody: {bounce: 0}}");
  const auto ear = crate->AddComponent<Ear>();
  RunSeconds(4);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);
  EXPECT_EQ(ear->heard, "in;out;touch floor;");

  // A body that has come to rest must start to fall again when it is moved.
  crate->SetPosition({20, 3, 0});
  RunSeconds(2);
  EXPECT_LT(Distance(crate->position(), {20, 0.5f, 0}), 0.1f);
}

TEST_F(PhysicsTest, ForcesActByMassAndAFastBodyStaysAboveAThinMesh) {
  Spawn("{scale: 100, rotation: [90, 0, 0], MeshCollider: {mesh: quad}}");
  const auto ball = Spawn(
      "{at: [0, 3, 0], SphereCollider: {radius: 0.1}, RigidBody: {mass: 2, kinematic: true}}");
  const auto body = ball->GetComponent<RigidBody>();
  // A kinematic body takes no force, nor does it save it up: the speed read below is -3, not -6.
  body->AddForce({0, -300, 0});
  RunFrames(5);
  EXPECT_EQ(ball->position(), Vec3(0, 3, 0));

  body->kinematic = false;
  body->AddForce({0, -300, 0});
  EXPECT_EQ(body->velocity(), Vec3(0, -3, 0));
  // The blast is 5 from the top of the ball, half its reach of 10, so half of 400 acts on a mass
  // of 2 and adds 100 to the speed of 3.
  body->AddExplosionForce(400, {0, 8.1f, 0}, 10, 0, ForceMode::Impulse);
  EXPECT_NEAR(body->velocity().y, -103, 0.1f);
  // At about 100 a second the ball covers many times its own width of 0.2 in each step, so a check
  // of its place at the end of a step would miss the mesh.
  RunSeconds(3);
  EXPECT_NEAR(ball->position().y, 0.1f, 0.06f);
}

constexpr std::string_view kFigure = R"(
at: [0, 6, 0]
Ragdoll:
  eventTime: 3
  bones: [{bone: Trunk, mass: 5}, {bone: Trunk/Limb, bend: [-10, 40], swing: 1}]
children:
  Trunk:
    BoxCollider: {}
    children:
      Limb: {at: [0, 0, 1], CapsuleCollider: {from: [0, 0, 0], to: [0, 0, 2], radius: 0.2}}
)";

TEST_F(PhysicsTest, ARagdollsLimbHangsAtItsLimitAndItsTimeEndsOnce) {
  for (const bool locked : {false, true}) {
    const auto figure = Spawn(kFigure);
    const auto ragdoll = figure->GetComponent<Ragdoll>();
    const auto ear = figure->AddComponent<Ear>();
    ragdoll->onTimeEnd.Add(Detached([](auto ear) { ear->heard += "end;"; }, ear));
    // With the trunk held fast, only the limb can move, and it sinks until its joint stops it.
    ragdoll->bones()[0].body->freezePosition = ragdoll->bones()[0].body->freezeRotation = true;
    if (locked) ragdoll->LockBend(1, 0, 20);
    ragdoll->Fall(1, {});
    // More than twice the event time of 3, so that an end told again and again would show up in
    // the string.
    RunSeconds(7);
    EXPECT_NEAR(figure->At("Trunk/Limb")->localEuler().x, locked ? 20 : 40, 2);
    EXPECT_LT(Distance(figure->At("Trunk/Limb")->position(), {0, 6, 1}), 0.1f);
    EXPECT_EQ(ear->heard, "end;");
    DestroyNow(figure);
  }
}

TEST_F(PhysicsTest, AFlinchAndAFallWithGettingUpBothEndInTheOldPose) {
  Spawn(kFloor);
  const auto figure = Spawn(kFigure);
  const auto ragdoll = figure->GetComponent<Ragdoll>();
  const auto limb = figure->At("Trunk/Limb");
  // The limb reaches from 1 to 3 along z, so the bone nearest to this point is the limb.
  ragdoll->Flinch(ragdoll->NearestBone({0, 6, 3}), {100, 0, 0});
  RunFrames(6);
  EXPECT_GT(Angle(limb->rotation(), Quat()), 15);
  RunSeconds(0.5f);
  EXPECT_LT(Angle(limb->rotation(), Quat()), 0.5f);

  ragdoll->getsUp = true;
  ragdoll->Fall(0, {}, {200, 0, 0});
  // Stops just before the event time of 3, while the figure still lies thrown aside on the floor;
  // the second after that is for getting up.
  RunSeconds(2.9f);
  EXPECT_LT(limb->position().y, 1.5f);
  EXPECT_GT(limb->position().x, 2);
  RunSeconds(1);
  EXPECT_FALSE(ragdoll->limp());
  EXPECT_LT(Distance(limb->position(), {0, 6, 1}), 0.05f);
}

}  // namespace
