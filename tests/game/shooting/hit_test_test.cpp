/*
 * Follows a shot from the decision where it goes to the delivery of its hits. The table tests put
 * up slabs, load them, and compare the results that DecideShot records with times worked out by
 * hand. The flight tests hand such a shot to an arrow and the tracking camera and run the clock,
 * checking that a hit arrives at its time and that the end is signalled once per shot.
 */
#include "game/battle/flow/base_shoot_view.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/effects/bullet_controller.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/shooting/shooter_fixture.h"
#include "game/shooting/shot/shot_tracer.h"

namespace {

constexpr float kClose = 0.002f;

// A slab is 4 wide and centred on x, with its front at z. One that does not stop the shot can be
// pierced.
struct Slab {
  float x;
  float z;
  bool stops;
};

// The row is the id of the target, counted from 1 in the order of the slabs.
struct Hit {
  int row;
  int score;
  // For a slab at 80 the flight takes 0.8 s in 50 steps of 0.016 s. The last one starts at 78.4
  // after 0.784 s and covers 1.6 + 1.01 = 2.61, so the front is reached at 0.784 + 1.6 / 2.61 *
  // 0.016 = 0.7938.
  float seconds;
};

struct Range {
  const char* name;
  std::vector<Slab> slabs;
  std::vector<Hit> hits;
  // Expected only where no slab stops the shot at last. It stays false when a pierced slab is
  // followed by one that stops it.
  bool passedThrough = false;
  // Expected when another target stands right behind the one that stops the shot: 0.6 behind sets
  // it, 20 behind does not.
  bool stoppedShort = false;
};

class HitTest : public ShooterTest, public testing::WithParamInterface<Range> {};

// A shot whose ray ends on an animal flies 100 units a second, and any other 2000.
// The last of its 50 steps is 1.01 longer than the others, in the same time.
const Range kRanges[] = {
    {"EmptySky", {}, {}},
    {"Body", {{0, 80, true}}, {{1, 1, 0.7938f}}},
    {"WeakSpotBehindTheSkinWins", {{-1, 80, true}}, {{1, 3, 0.795f}}},
    {"PastAnApproachTrigger", {{4, 80, true}}, {}},
    {"ThroughOneIntoTheNextInOneStep",
     {{0, 65, false}, {0, 70, false}},
     {{1, 1, 0.0325f}, {2, 1, 0.035f}},
     true},
    {"ThroughOneIntoOneThatStopsIt",
     {{0, 41, false}, {0, 100, true}, {0, 120, true}},
     {{1, 1, 0.41f}, {2, 1, 0.9934f}}},
    {"StoppedShortOfOneRightBehind",
     {{0, 80, true}, {0, 80.6f, true}},
     {{1, 1, 0.7938f}},
     false,
     true},
};

TEST_P(HitTest, RecordsEachTargetOnceAndOnTime) {
  const Range& range = GetParam();
  int id = 0;
  // The rows have to be complete before Load turns them into targets.
  for (const Slab& slab : range.slabs) AddSlab(++id, slab.x, slab.z, slab.stops ? kStops : kPasses);
  Load();

  const ShootDataPtr shot = shooter->DecideShot();

  ASSERT_EQ(shot->listResults.size(), range.hits.size());
  for (size_t index = 0; index < range.hits.size(); ++index) {
    const ShootResult& hit = *shot->listResults[index];
    EXPECT_EQ(hit.targetObject, Target(range.hits[index].row));
    EXPECT_EQ(hit.hitScore, range.hits[index].score);
    EXPECT_NEAR(hit.hitTime, range.hits[index].seconds, kClose);
  }
  EXPECT_EQ(shot->containPenetrative, range.passedThrough);
  EXPECT_EQ(shot->containUnPenetrative, range.stoppedShort);
  // A miss flies 1000 units at 2000 a second, hence 0.5. Otherwise the shot ends with its last
  // hit.
  EXPECT_NEAR(shot->totalTime, range.hits.empty() ? 0.5f : range.hits.back().seconds, kClose);
}

INSTANTIATE_TEST_SUITE_P(Ranges, HitTest, testing::ValuesIn(kRanges),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShooterTest, WindIsAddedToAUnitAimInTheStandsSpace) {
  shooter->baseView = shooter->object()->parent()->AddComponent<BaseShootView>();
  WindManager& wind = WindManager::Instance();
  wind.Init(8);
  for (const auto [power, yaw] : {std::pair(0, 0.0f), {3, 0.0f}, {9, 0.0f}, {9, 90.0f}}) {
    // Equal bounds leave no room for chance in the wind's power.
    wind.CalcWind({.MinWindPower = power, .MaxWindPower = power});
    const Quat stand = Quat::Euler(-30, yaw, 0);
    shooter->object()->parent()->SetRotation(stand);
    // The aim is 7 long on purpose. Were it not brought to length 1 before the wind is added, the
    // wind would count for only a seventh.
    const Vec3 end = shooter->roughlyGetTarget(kMuzzle, stand * Vec3(0, 0, 7)).result_wind;
    EXPECT_EQ(wind.realWind().length() > 0, power > 0);
    EXPECT_LT(
        Distance(end, kMuzzle + stand * (Vec3::Forward() + wind.realWind()).normalized() * 1000),
        0.05f)
        << power;
  }
}

TEST_F(ShooterTest, PelletsSpreadWithTheDistanceAndStopAtAWall) {
  // As a spread per unit of distance this gives 0.6 at 20 and 2.7 at 90. The slabs' near edge is 2
  // to the side, so the first is missed and the second is hit.
  GamePredata::Instance().ShotgunRange = 0.03f;
  Hold(Global::WeaponType::Shotgun);
  AddSlab(1, 4, 20, kPasses);
  AddSlab(2, 4, 90, kPasses);
  AddSlab(3, 0, 130, kPasses);
  // The front of the wall is at 100, so it covers the slab at 130, which stands right in the line
  // of fire.
  Spawn("{layer: Wall, tag: wood, at: [0, 5, 100.5], BoxCollider: {size: [50, 50, 1]}}");
  Load();

  const ShootDataPtr shot = shooter->DecideShot();

  ASSERT_EQ(shot->listResults.size(), 1);
  EXPECT_EQ(shot->listResults[0]->targetObject, Target(2));
  EXPECT_EQ(shot->targetMat, EnvMaterials::wood);
  EXPECT_EQ(shot->targetType, HitObjectType::Wall);
}

TEST(ShotTracer, TellsTheSideAndTheEndThatAShotComesFrom) {
  // The first facing is a little too long, which gives a dot product of 1.0001. That is outside
  // the domain of an arc cosine, yet the result must be a usable direction.
  const std::pair<Vec3, Vec2> cases[] = {{Vec3::Forward() * 1.0001f, {-1, 1}},
                                         {Vec3::Back(), {0, -1}},
                                         {Vec3::Right(), {0.5f, 0}},
                                         {Vec3::Left(), {-0.5f, 0}}};
  for (const auto& [facing, direction] : cases) {
    EXPECT_LT(Distance(ShotTracer::HitDirection(facing, Vec3::Forward()), direction), kClose)
        << ToString(facing);
  }
}

class FlightTest : public ShooterTest {
 protected:
  FlightTest() {
    // The arrow is handed over through a callback, and the frames run below give it time to arrive
    // before a test uses it.
    ArrowManager::getInstance({}, 1)->getArrow(
        shooter->Bind([this](Ref<ArrowObject> loaded) { arrow = loaded; }));
    shooter->camTrack->CameraTrackFinished = shooter->Bind([this] { ++finished; });
    RunFrames(10);
  }

  // The final target is set before the arrow starts, and is null for a miss. The camera comes
  // last, as it follows the arrow's header.
  void Fly(const ShootDataPtr& shot) {
    arrow->final_to = shot->getHited() ? shot->getFinalHitTarget()->targetObject : nullptr;
    arrow->Shoot(shot, manager, shooter->camTrack);
    shooter->camTrack->OnTrackEx(shot, arrow->m_transHeader, true);
  }

  Ref<ArrowObject> arrow;
  int finished = 0;
};

TEST_F(FlightTest, AHitIsDeliveredAtItsTimeAndTheShotEndsOnce) {
  AddSlab(1, 0, 80, kStops);
  Load();
  const ShootDataPtr shot = shooter->DecideShot();

  Fly(shot);
  EXPECT_EQ(shooter->camTrack->trackMethod(), LocalMoveCamera::TrackMethod::Follow);
  // The hit is due at 0.7938 s, so it must still be open at 0.75 and delivered at 0.85.
  RunSeconds(0.75f);
  EXPECT_EQ(shot->listResults[0]->hitRatio, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(shot->listResults[0]->hitRatio, 1);
  EXPECT_TRUE(arrow->object()->IsUnder(Target(1)->m_trans));
  // Running on well past the hit would expose a second end signal.
  RunSeconds(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(FlightTest, EndsWhenItsTargetHasGoneOrItHasNoLength) {
  AddSlab(1, 0, 40, kStops);
  Load();
  const ShootDataPtr orphan = shooter->DecideShot();
  // No target has this id, so the flight finds nothing to deliver to and still has to end.
  orphan->listResults[0]->id = -1;
  Fly(orphan);
  RunSeconds(3);
  EXPECT_EQ(finished, 1);

  shooter->camTrack->OnReset();
  // Start and end coincide, so there is no direction and no length to divide by. The arrow must
  // stay at the muzzle.
  const ShootDataPtr still = ShootData::GetData(kMuzzle, kMuzzle, kMuzzle, kMuzzle, 0,
                                                EnvMaterials::None, HitObjectType::Wall, 0);
  ShotTracer(still, manager, 50, 0).WalkToEnd();
  Fly(still);
  RunSeconds(1);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(arrow->object()->position(), kMuzzle);
}

TEST_F(FlightTest, ABulletIsEnlargedOnlyForTheShotThatIsFollowed) {
  AddSlab(1, 0, 80, kPasses);
  Load();
  arrow->bullet = Instantiate(Resources::Template("Prefabs/Bullet1_3"), arrow->object())
                      ->GetComponent<pellam::BulletController>();
  Fly(shooter->DecideShot());
  EXPECT_EQ(arrow->bullet->bulletModel->localScale().x, 20);
  RunSeconds(3);

  // Aimed into the sky, the second shot hits nothing. The same bullet is used again, so its scale
  // must come back from 20 to 1.
  shooter->aimCtrl->object()->SetLocalEuler({-30, 0, 0});
  Fly(shooter->DecideShot());
  EXPECT_EQ(arrow->bullet->bulletModel->localScale().x, 1);
}

}  // namespace
