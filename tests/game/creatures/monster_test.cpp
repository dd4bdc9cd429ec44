
/*
 * Tests monsters, rooms, doors and breakable scenery in the glade of CreatureTest. Targets are
 * described in YAML that is written to the content folder while the test runs: AddModel lays a
 * test's components over a shared body, and AddMonster does so for monsters that take a path from
 * the room that AddRoom spawns. The tests then shoot, let time run, and check positions, sounds
 * and states. BattleRoomManager is a singleton, so the rooms a test needs are set by that test
 * itself.
 */
#include "creature_test.h"
#include "engine/messaging/event_bus.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/overhead/lifebar_manager.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/creatures/monsters/enemy_ctrl.h"
#include "game/creatures/rooms/base_room_info.h"
#include "game/creatures/rooms/battle_room_door_ctrl.h"
#include "game/creatures/rooms/battle_room_manager.h"
#include "game/creatures/scenery/auto_rotation.h"
#include "game/creatures/scenery/destruction.h"
#include "game/modes/rooms/room_hud.h"

namespace {

constexpr std::string_view kBody = R"(
TargetData: {shape: {aniPlayer: .}}
BoxCollider: {}
pellam::TargetController: {colliders: [{collider: ., score: 1}]}
MaBehavior: {}
)";

// A and B lead in from z 100 to z 80; the attack points C and D lie 30 apart at z 65. The door's
// clip lifts it from 0 to 5 in one second, which the door tests measure.
constexpr std::string_view kRoom = R"(
BaseRoomInfo: {}
children:
  Door: {BattleRoomDoorCtrl: {}, Animation: {clips: {open: {tracks: {.y: {0: 0, 1: 5}}}}}}
  Path:
    EnemyPathfinding: {pathType: 1, waypoints: [A, B], attackPoints: [C, D], roomDoor: ../Door}
    children:
      A: {at: [0, 0, 100], PathPointInfo: {}}
      B: {at: [0, 0, 80], PathPointInfo: {}}
      C: {at: [-15, 0, 65], PathPointInfo: {}}
      D: {at: [15, 0, 65], PathPointInfo: {}}
)";

class MonsterTest : public CreatureTest {
 protected:
  // Every template that AddModel writes extends `body`, so this one has to exist before the first
  // target is added.
  MonsterTest() { WriteContent("templates/body.yaml", kBody); }

  Ref<TargetObject> AddModel(const std::string& name, const std::string& components) {
    WriteContent("templates/Prefabs/Targets/" + name + ".yaml", "extends: body\n" + components);
    pellam::TargetDataDefine row = RowOf(name);
    // Where a target stands unless its components place it elsewhere: the wall stays here, while
    // the zombie begins at its route's first point, (0, 0, 70).
    row.Position = "10,0,110";
    const Ref<TargetObject> target = Add(row);
    target->Activate();
    return target;
  }

  Ref<SceneObject> AddRoom() {
    const Ref<SceneObject> room = Spawn(kRoom);
    // The key 1 matches the `pathType: 1` that AddMonster gives its monsters. With no path left
    // under it, a monster ends up without one, as ABoxUsesUpItsPath shows.
    room->GetComponent<BaseRoomInfo>()->allPaths[1] = {room->ComponentAt<EnemyPathfinding>("Path")};
    return room;
  }

  // `type` serves both as the template's name and as the monsterType. The body's MaBehavior is
  // removed because MonsterBehavior takes its place.
  Ref<TargetObject> AddMonster(const std::string& type) {
    return AddModel(type, R"(
pellam::TargetController: {TcType: CSMonster}
MaBehavior: remove
NavAgent: {}
EnemyController: {navMeshAgent: .}
MonsterAnimController: {}
SkillController: {}
BeAttackController: {}
MonsterBehavior: {pathType: 1, moveSpeed: 8, monsterType: )" +
                              type + "}");
  }
};

// The rows give 100 life, so the first shot, of 1, only wounds the zombie and the later one, of
// 100, kills it.
TEST_F(MonsterTest, AZombieWalksItsRouteAttacksAndHasItsOwnSoundsForEachOccasion) {
  BattleStage::Current().goField = Spawn(R"(
FactoryPlugin: {EnemyRoutesRoot: Routes}
children:
  Routes: {children: {One: {children: {A: {at: [0, 0, 70]}, B: {at: [0, 0, 62]}, C: {at: [8, 0, 62]}}}}}
)");
  const auto zombie = AddModel("zombie", R"(
Zombie: {ctrlAni: .}
Animation: {clips: {Attack_1: {length: 1}, Attack_2: {length: 1}, Attack_3: {length: 1}}}
)");
  // Any one of the numbered variants will do: ("SE_ZOMBIE_HIT0", 5) listens for SE_ZOMBIE_HIT01 to
  // SE_ZOMBIE_HIT05 for up to 6 seconds.
  const auto hears = [](const std::string& stem, int count) {
    return Within(6, [&] {
      for (int number = 1; number <= count; ++number) {
        if (Sounds(stem + ToString(number))) return true;
      }
      return false;
    });
  };
  EXPECT_EQ(zombie->getWorldPos(), Vec3(0, 0, 70));
  Shoot(zombie, 1);
  EXPECT_TRUE(hears("SE_ZOMBIE_HIT0", 5));
  EXPECT_TRUE(hears("SE_ZOMBIE_WALK", 3));
  ASSERT_TRUE(Reaches(zombie, {8, 0, 62}, 8));
  EXPECT_TRUE(hears("SE_ZOMBIE_ATTACK0", 6));
  RunSeconds(3.5f);
  EXPECT_TRUE(zombie->m_trans->GetComponent<Animation>()->isPlaying());

  Shoot(zombie, 100);
  EXPECT_TRUE(hears("SE_ZOMBIE_DEATH0", 3));
  RunSeconds(2);
  // Only a sound ends the wait early, so this silence is checked over the full 6 seconds.
  EXPECT_FALSE(hears("SE_ZOMBIE_ATTACK0", 6));
}

TEST_F(MonsterTest, AMonsterComesThroughItsDoorWalksItsPathAndPatrolsUntilItDies) {
  const auto room = AddRoom();
  const auto monster = AddMonster("Enemy");
  EXPECT_TRUE(Within(1.1f, [&] { return room->At("Door")->position().y > 4.9f; }));
  std::string passed;
  Within(22, [&] {
    // Notes each point as the monster comes within 4.2 of it. A letter is added only if it is not
    // already the last, so lingering at C adds one C, while coming back from D adds another. Five
    // letters end the wait: the way in, A and B, and three stops of the patrol.
    for (const auto& point : room->At("Path")->children()) {
      const bool near = Distance(point->position(), monster->getWorldPos()) < 4.2f;
      if (near && !passed.ends_with(point->name())) passed += point->name();
    }
    return passed.size() == 5;
  });
  // Either attack point may come first, but from there the two must alternate.
  EXPECT_TRUE(passed == "ABCDC" || passed == "ABDCD") << passed;
  EXPECT_EQ(room->ComponentAt<BattleRoomDoorCtrl>("Door")->mDoorState,
            BattleRoomDoorCtrl::DoorState::Closed);
  EXPECT_NEAR(room->At("Door")->position().y, 0, 0.01f);

  Shoot(monster, 100);
  // Taken right after the fatal shot; a dead monster that still followed its path would be
  // elsewhere a second later.
  const Vec3 fallen = monster->getWorldPos();
  EXPECT_TRUE(Scenes::Find("GoldExplodEffect(Clone)"));
  RunSeconds(1);
  EXPECT_EQ(monster->getWorldPos(), fallen);
}

// A door swings open once; it stays open as long as the room's table gives it for the round, or for
// good when it was opened for the hunter to leave.
TEST_F(MonsterTest, ADoorOpensOnceAndShutsAfterItsTimeInTheRound) {
  const auto door = AddRoom()->ComponentAt<BattleRoomDoorCtrl>("Door");
  using State = BattleRoomDoorCtrl::DoorState;
  BattleRoomManager& rooms = BattleRoomManager::Instance();
  // Round 0 holds the door open for 2 seconds. Opening takes 0 to 1, the table's time 1 to 3, and
  // closing 3 to 4, so the checks at 1.5, 3.5 and 4.5 seconds find it Opened, Playing and Closed.
  // A call to open it meanwhile answers 0 and changes nothing.
  rooms.roomList() = {{.mAllWaveDoorTimes = {{0, {{door, 2.0f}}}}}};
  EXPECT_FLOAT_EQ(door->OnOpenTheDoor(0), 1);
  EXPECT_EQ(door->OnOpenTheDoor(0), 0);
  RunSeconds(1.5f);
  EXPECT_EQ(door->mDoorState, State::Opened);
  EXPECT_EQ(door->OnOpenTheDoor(0), 0);
  RunSeconds(2);
  EXPECT_EQ(door->mDoorState, State::Playing);
  EXPECT_EQ(door->OnOpenTheDoor(0), 0);
  RunSeconds(1);
  EXPECT_EQ(door->mDoorState, State::Closed);
  EXPECT_NEAR(door->object()->position().y, 0, 0.01f);

  // The table has no round -1. After 5 seconds the door is still at the top, and its state is
  // still Playing rather than Opened.
  door->OnOpenTheDoor(-1);
  RunSeconds(5);
  EXPECT_EQ(door->mDoorState, State::Playing);
  EXPECT_NEAR(door->object()->position().y, 5, 0.01f);
  // The list belongs to the singleton and refers to this test's door, so it must not outlive the
  // test.
  rooms.roomList().clear();
}

// The room battle's monster bar has a template of its own; "UnPack/HpSlider" keeps the field's bar.
TEST_F(MonsterTest, AMonstersLifeBarShowsFromItsFirstWoundAndGoesWithIt) {
  AddRoom();
  const Ref<TargetObject> monster = AddMonster("Enemy");
  const Ref<PracticeHeamalStrans> bar = LifebarManager::CreatEnemyLifebar(monster);
  ASSERT_TRUE(bar);
  const Ref<SceneObject> shown = bar->object()->At("Holder/Bar");
  const auto life = bar->object()->ComponentAt<Slider>("Holder/Bar/Life");
  EXPECT_FALSE(shown->activeSelf());
  // The argument is the life that is left, not the damage: 70 of 100 puts the slider at 0.7.
  bar->OnMonsterAttacked(70);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FLOAT_EQ(life->value(), 0.7f);
  bar->OnMonsterDie();
  EXPECT_FLOAT_EQ(life->value(), 0);
  EXPECT_FALSE(bar->object()->activeSelf());
}

// The room has a single path. The box takes it and starts at its first point, A, so the two
// monsters added afterwards have none.
TEST_F(MonsterTest, ABoxUsesUpItsPath) {
  AddRoom();
  EXPECT_EQ(AddMonster("Box")->getWorldPos(), Vec3(0, 0, 100));
  EXPECT_FALSE(AddMonster("Blast")->monster.EnemyCtrl()->mPath);
  EXPECT_FALSE(AddMonster("Enemy")->monster.EnemyCtrl()->mPath);
  // Taking the errors also empties the log, which the fixture's destructor would otherwise count
  // against the test.
  const std::string errors = Join(TakeErrors(), ";");
  EXPECT_TRUE(Contains(errors, "no found path for box:1") &&
              Contains(errors, "pathNum is not exist:1"));
}

TEST_F(MonsterTest, RoomsAnswerSafelyWhenThereAreNoneAndTheFirstHasNoTargets) {
  BattleRoomManager& rooms = BattleRoomManager::Instance();
  EXPECT_EQ(rooms.GetMaxRound(), 0);
  EXPECT_FALSE(rooms.isFinishAllRoom());
  // The first room lists targets for round 2 alone and the second for round -1 alone, so the
  // highest round is 2 in the first and 0, not -1, in the second.
  rooms.roomList() = {{.mAllWaveEnemys = {{2, {7}}}}, {.mAllWaveEnemys = {{-1, {8}}}}};
  EXPECT_EQ(rooms.GetMaxRound(), 2);
  // The first room's table does list 7 for round 2, yet its current targets are expected to be
  // empty; the second room does answer with its 8.
  EXPECT_TRUE(rooms.GetCurTargets(2).empty());
  rooms.ChangeRoom();
  EXPECT_EQ(rooms.GetCurTargets(-1), std::vector{8});
  EXPECT_EQ(rooms.GetMaxRound(), 0);
  EXPECT_TRUE(rooms.isFinishAllRoom());
  EXPECT_EQ(BattleRoomManager::GetVecterFromStr("1.5&2&-3"), Vec3(1.5f, 2, -3));
  // One part that is not a number makes the whole vector zero, not just its own coordinate.
  EXPECT_EQ(BattleRoomManager::GetVecterFromStr("1&x&3"), Vec3());
}

// Each round of a stage is a room of its own; a stage without rounds, or a missing one, is one
// room.
TEST_F(MonsterTest, AStageHasARoomForEachOfItsRounds) {
  // The bar separates rounds and the ampersand separates targets, so "5&6|7" makes two rooms.
  // Target 8 is assigned but named in no round, and joins the first room, which then holds 5, 6
  // and 8.
  TestTables().Level.Put({.ID = 91, .roundTargetIds = "5&6|7", .assignBeast = {5, 6, 7, 8}});
  TestTables().Level.Put({.ID = 92, .assignBeast = {5, 6}});
  BattleRoomManager& rooms = BattleRoomManager::Instance();
  rooms.BuildRooms(91);
  ASSERT_EQ(rooms.roomList().size(), 2u);
  EXPECT_EQ(rooms.roomList()[0].GetTargets(0), (std::vector{5, 6, 8}));
  EXPECT_EQ(rooms.GetTargets(1, 0), std::vector{7});
  EXPECT_FALSE(rooms.isFinishAllRoom());
  rooms.ChangeRoom();
  EXPECT_TRUE(rooms.isFinishAllRoom());
  // Stage 92 has a row without rounds and 404 has no row at all. Building also returns to room 0,
  // after ChangeRoom had moved on to room 1.
  for (const int level : {92, 404}) {
    rooms.BuildRooms(level);
    EXPECT_EQ(rooms.curRoomIndex(), 0);
    EXPECT_EQ(rooms.roomList().size(), 1u);
    EXPECT_TRUE(rooms.isFinishAllRoom());
  }
}

TEST_F(MonsterTest, SceneryBreaksIntoFlyingChunksAndIsClearedAway) {
  const auto wall = AddModel("wall", R"(
destruction: {Chunks: [Chunk], HidingObjs: [Whole], AutoDestroy: false, time: 3}
children:
  Whole: {}
  Chunk: {extends: creatures/splinter, active: false, at: [0, 3, 0]}
)");
  const auto model = wall->m_trans;
  // Without a wound the wall stays whole, and this wait does not count towards its `time: 3`. From
  // the shot on, 1.5 and 1.6 seconds make 3.1, just past the 3 after which the model is gone.
  RunSeconds(2.5f);
  EXPECT_TRUE(model->At("Whole")->activeSelf());
  Shoot(wall, 1);
  WoodBreakEffectController::WoodBreakEffect(300, {0, 3, 70}, 1);
  RunSeconds(1.5f);
  EXPECT_FALSE(model->At("Whole")->activeSelf());
  // The wall stands at z 110 and is shot forwards, so a chunk beyond 111 has flown off with the
  // shot.
  EXPECT_GT(model->At("Chunk")->position().z, 111);
  EXPECT_GT(Scenes::Find("WoodBreakEffect(Clone)")->Child(0)->position().z, 74);
  RunSeconds(1.6f);
  EXPECT_FALSE(model || Scenes::Find("WoodBreakEffect(Clone)"));
}

TEST_F(MonsterTest, ADroppedItemIsHandedOverOnce) {
  // The list is shared with the handler, which is registered on a static bus and might be called
  // after this scope has ended.
  const auto buffs = std::make_shared<std::vector<int>>();
  EventBus::Add<int>(AutoRotation::kPickedUpEvent,
                     Detached([](auto buffs, int id) { buffs->push_back(id); }, buffs));
  const auto item = Spawn("AutoRotation: {mItemID: 7, mScale: 2}");
  RunSeconds(5.3f);
  // Whatever the item did by itself in the 5.3 seconds before, this call must not lead to a second
  // event: the list holds 7 exactly once.
  item->GetComponent<AutoRotation>()->PickUp();
  RunSeconds(2);
  EXPECT_EQ(*buffs, std::vector{7});
  EXPECT_FALSE(item || Scenes::Find("diaoluo_wupin(Clone)"));
}

TEST_F(MonsterTest, AGunmanReturnsFireOnlyWithAClearViewAndDropsHisGun) {
  const auto target = AddModel("gunman", R"(
NavAgent: {}
Animator: {controller: {parameters: {StateIndex: int, Attack: trigger}, states: {Idle: {}}}}
EnemyCtrl: {mAnimator: ., weaponTrans: Hand}
children:
  Hand: {at: [2, 3, 0], children: {Gun: {extends: creatures/splinter}}}
)");
  const auto gunman = target->aniPlayer.As<EnemyCtrl>();
  const auto animator = gunman->GetComponent<Animator>();
  const auto gun = target->FindNode("Gun");
  // Stands between the gunman at z 110 and the player's position at z 60, on the same x.
  const auto cover = Spawn("{at: [10, 1, 100], BoxCollider: {size: 4}}");
  target->SetPos({10, 1, 110}, true);
  gunman->playerPos = {10, 16, 60};
  RunFrames();
  gunman->SetNextPathPoint();
  Shoot(target, 1);
  EXPECT_FALSE(animator->GetBool("Attack"));
  // The cover stays where it is and only its tag changes, so it is the tag "miss" that lets the
  // view through and the second wound be answered.
  cover->SetTag("miss");
  Shoot(target, 1);
  EXPECT_TRUE(animator->GetBool("Attack"));

  Shoot(target, 100);
  RunSeconds(2);
  // The hand is about 4 above the ground, 1 for the body and 3 for itself, so a gun below 1 has
  // left it.
  EXPECT_LT(gun->position().y, 1);
}

}  // namespace
