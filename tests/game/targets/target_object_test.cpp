/*
 * Follows single targets from the first hit to their removal: score, weak spots, remains, the
 * hand-over to a next row, and flights along a clip. The flight tests use a plate that covers one
 * unit for each second of its clip, so the distance flown tells how much of the clip has played
 * through delays, pauses and changes of speed. Most hits go through Shoot with a fixed damage; two
 * tests make their own hits to set a score or to use the weapon's power. The last test loads the
 * effect and sound pools without any target.
 */
#include "engine/messaging/event_bus.h"
#include "game/data/attributes/attribute_data.h"
#include "game/shooting/shot/shot_hits.h"
#include "support/listening_referee.h"
#include "target_test.h"

namespace {

class TargetObjectTest : public TargetTest {
 protected:
  // A plate that flies one unit to the right in each of its clip's four seconds.
  pellam::TargetDataDefine& AddPlate(int id) {
    WriteContent("clips/Prefabs/AnimationClips/plate@line.yaml",
                 "tracks: {.move: [[0, [0, 0, 0]], [4, [4, 0, 0], linear]]}");
    auto& row = Add(id, "Plate");
    row.CtrlAniFileName = "plate@line";
    row.CtrlAniSpeed = 1;
    return row;
  }
  // The flight is read from the Body node's local position, so where the row stands doesn't
  // matter.
  float Flown(int id) const { return Node(id, "Body")->localPosition().x; }
};

TEST_F(TargetObjectTest, DiesOnceAndScoresItsValue) {
  Add(1, "Board", 100).Attrib = 0;
  Load();

  // A hit that leaves life scores the 1 given by Shoot, the deadly one the row's Value of 50. A
  // hit on the dead board is back to 1 and takes no life below 0.
  EXPECT_EQ(Shoot(1, 99)->hitScore, 1);
  EXPECT_FALSE(Target(1)->IsDead);
  EXPECT_EQ(Shoot(1, 1)->hitScore, 50);
  EXPECT_TRUE(Target(1)->IsDead);
  EXPECT_EQ(Shoot(1, 500)->hitScore, 1);
  EXPECT_EQ(Target(1)->Life(), 0);
}

// The player's tasks hear of each hit on a weak spot, and of each kill with the hits that it took.
TEST_F(TargetObjectTest, TheTasksCountWeakSpotHitsAndEachKillWithItsOwnHits) {
  const Owned<ListeningReferee> battle = MakeOwned<ListeningReferee>();
  // The referee is given on construction, so the fixture's manager is replaced before Load builds
  // targets with it.
  manager = MakeOwned<TargetManager>(battle.ref());
  Add(1, "Board", 100).Attrib = 0;
  Add(2, "Board", 100).Attrib = 0;
  Load();
  // Like Shoot, but with a score of its own: 3 stands for a weak spot, 1 for the plain body.
  const auto shoot = [this](int id, int damage, int score) {
    const Ref<TargetObject> target = Target(id);
    const auto& body = target->body().collider;
    const ShootDataPtr shot =
        target->MakeHit(0, body, body->object()->position(), Vec3::Forward(), score);
    target->MultiOnCollider(shot, shot->listResults[0], 0, damage, TargetObject::HitType::Normal,
                            false);
  };

  shoot(1, 10, 1);
  shoot(1, 10, 3);
  shoot(1, 80, 1);
  shoot(2, 100, 3);
  shoot(2, 100, 3);
  // Hits of 10, 10 and 80 use up the first board's 100 lives, so its kill carries 3 hits, and the
  // second board falls at 1. The last shot meets a dead board and adds neither a weak-spot hit nor
  // a kill.
  EXPECT_EQ(battle->heartHits, (std::vector<int>{1, 2}));
  EXPECT_EQ(battle->kills, (std::vector<std::pair<int, int>>{{1, 3}, {2, 1}}));
}

// A weapon at the largest power still deals the most damage on a weak spot, never less than none.
TEST_F(TargetObjectTest, TheStrongestWeaponFellsItAtOneWeakSpotHit) {
  Add(1, "Board", 100).Attrib = 0;
  Load();
  auto& weapons = pellam::WeaponAttributeData::instance();
  // Raising INT_MAX by a factor for the weak spot leaves the range of int. Wrapped to a negative
  // number, the damage would not kill the board.
  weapons.SetWeaponAttributeValue(weapons.CurrentUseWeaponID(), pellam::AttributeType::kPower,
                                  INT_MAX);
  const Ref<TargetObject> target = Target(1);
  const ShootDataPtr shot =
      target->MakeHit(0, target->body().collider, target->body().collider->object()->position(),
                      Vec3::Forward(), 1);
  // MakeHit was given 1. The higher score is set by hand before ApplyHit works out the damage.
  shot->listResults[0]->hitScore = 2;
  ApplyHit(*target, shot, shot->listResults[0], 0);
  EXPECT_TRUE(target->IsDead);
}

TEST_F(TargetObjectTest, RemainsStayUntilTheyHaveFallen) {
  Add(1, "Bottle").Attrib = 4;
  Load();
  Shoot(1, 10);
  // Showing the round again must not clear away a bottle that is still falling: it is there after
  // 2.5 seconds and gone after 3.5.
  manager->showRoundTarget(0);

  RunSeconds(2.5f);
  EXPECT_TRUE(Target(1)->m_trans->activeSelf());
  RunSeconds(1);
  EXPECT_FALSE(Target(1)->m_trans->activeSelf());
}

TEST_F(TargetObjectTest, OnlyPlainAttributesStopAShot) {
  const std::pair<int, bool> cases[] = {{0, true}, {2, true}, {4, false}, {48, true}, {129, false}};
  // IDs count up from 1 in the order of the cases, and the second loop counts the same way to pair
  // each target with its case.
  for (int id = 1; const auto& each : cases) Add(id++, "Bottle").Attrib = each.first;
  Load();
  for (int id = 1; const auto& [attrib, stops] : cases) {
    EXPECT_EQ(Target(id++)->IsStopArrowMoving(), stops) << attrib;
  }
}

TEST_F(TargetObjectTest, RemovingWeakSpotsKeepsTheBodyAndTheTriggers) {
  Add(1, "deer");
  Load();
  pellam::TargetController& controller = *Target(1)->targetCtrl;
  const auto heart = Node(1, "Heart")->GetComponent<Collider>();
  EXPECT_EQ(controller.GetScore(heart), 3);

  controller.RemoveWeakSpots();
  // The heart is no longer one of the target's colliders and the brain is switched off, while the
  // body keeps its score of 1.
  EXPECT_FALSE(Target(1)->FindCollider(heart));
  EXPECT_FALSE(Node(1, "Brain")->activeSelf());
  EXPECT_EQ(Target(1)->body().score, 1);
  EXPECT_TRUE(controller.GetJinJie());
}

TEST_F(TargetObjectTest, AChainHandsOverToItsNextRow) {
  auto& first = Add(1, "Board");
  first.DieRule = DieRules::kHandOver;
  first.ReID = 2;
  auto& second = Define(2, "Board");
  second.PosX = 3;
  second.PosZ = 80;
  Load();
  // Until its turn comes, the next row waits far below the ground and behind the origin.
  EXPECT_EQ(Target(2)->getWorldPos(), Vec3(0, -50, -50));

  Shoot(1, 10);
  // The hand-over happens here and not at the death. The new target moves to PosX and PosZ of its
  // row, which take the place of Position.
  manager->showRoundTarget(0);
  EXPECT_LT(Distance(Target(2)->getWorldPos(), {3, 0, 80}), 0.01f);
  EXPECT_FALSE(Target(1)->m_trans->activeSelf());
}

TEST_F(TargetObjectTest, AThrownTargetLeavesWhenItsClipEndsAndReportsOnlyIfUnshot) {
  static int reports;
  reports = 0;
  for (const int id : {1, 2}) {
    auto& row = AddPlate(id);
    // At double speed the clip of four seconds takes two, and with the delay it ends 2.5 seconds
    // after the start.
    row.CtrlAniSpeed = 2;
    row.CtrlAniStartDelay = 0.5f;
  }
  Load();
  for (const int id : {1, 2}) Target(id)->targetCtrl->OnAutoDestory = [] { ++reports; };

  RunSeconds(0.4f);
  EXPECT_EQ(Flown(1), 0);
  Shoot(2, 10);
  RunSeconds(2);
  // 2.4 seconds have passed, less 0.5 of delay, at two units a second: 3.8. Another 0.2 seconds
  // carry it past the end.
  EXPECT_NEAR(Flown(1), 3.8f, 0.1f);
  EXPECT_FALSE(Target(1)->IsDead);
  RunSeconds(0.2f);
  EXPECT_TRUE(manager->checkRoundTarget(0));
  // Both plates are gone, but plate 2 was shot before it took off and must not report.
  EXPECT_EQ(reports, 1);
}

TEST_F(TargetObjectTest, PauseAndSlowMotionReachBothTheClipAndTheTimer) {
  AddPlate(1);
  Load();
  RunSeconds(1);

  manager->OnPauseOrStart(0, 0);
  RunSeconds(10);
  EXPECT_NEAR(Flown(1), 1, 0.05f);
  manager->OnPauseOrStart(0, 1);
  manager->ChangeRoundAnimSpeed(0, 0.5f);
  manager->SetDestroyDelay(0);
  // One unit was flown before the pause. At half speed 5.8 seconds add 2.9, which makes 3.9 of 4,
  // and the next 0.3 seconds pass the end. A timer that ignored the pause or the speed would have
  // ended the plate long before.
  RunSeconds(5.8f);
  EXPECT_NEAR(Flown(1), 3.9f, 0.05f);
  EXPECT_FALSE(Target(1)->IsDead);
  RunSeconds(0.3f);
  EXPECT_TRUE(Target(1)->IsDead);
}

TEST_F(TargetObjectTest, WhatAShotHasFrozenGoesOnWhenItLands) {
  AddPlate(1);
  Load();
  manager->PauseRoundAnim(0);
  RunSeconds(5);
  // The frozen plate takes no notice of the five seconds before this event and then needs its full
  // four seconds.
  EventBus::Broadcast("Play");
  RunSeconds(3);
  EXPECT_NEAR(Flown(1), 3, 0.05f);
  RunSeconds(1.1f);
  EXPECT_TRUE(Target(1)->IsDead);
}

TEST_F(TargetObjectTest, PoolsMapIndexesToEffectsAndKeysToSounds) {
  for (const char* name : {"a", "b"}) {
    WriteContent(Format("templates/Prefabs/Effect/effects/{0}.yaml", name), "{}");
  }
  TargetFx effects;
  // Indexes and names are matched by place: 0 is a, 2 is b, 3 is a again. The repeated a is made
  // only once, hence two effects. Index 5 isn't listed and gets the same effect as 3.
  effects.load(TargetEffStatus::Hit, "0,2,3&a,b,a");
  EXPECT_EQ(effects.getFxList(TargetEffStatus::Hit).size(), 2);
  EXPECT_EQ(effects.getHitFx(2)->name(), "b(Clone)");
  EXPECT_EQ(effects.getHitFx(3), effects.getHitFx(5));

  TargetAudioPool sounds;
  // The number after @ is the sound's key, and none adds no sound. Key 7 isn't listed and must not
  // get the sound of key 2.
  sounds.load(TargetEffStatus::HitBase, "wings@2,none,alert@0");
  EXPECT_EQ(sounds.getTargetEffect(TargetEffStatus::HitBase).size(), 1);
  EXPECT_NE(sounds.getTargetEffect(TargetEffStatus::HitBase, 2),
            sounds.getTargetEffect(TargetEffStatus::HitBase, 7));
}

}  // namespace
