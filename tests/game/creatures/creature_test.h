/*
 * Gives creature tests a scene, one level and one route to put targets in. The constructor loads
 * the scene and fills the tables; a test then takes a row from RowOf, changes what it needs, and
 * hands it to Add or AddToRound, which store it before a target is made from it. Checks that need
 * time go through Within, which runs frames until a condition holds. At the end the destructor
 * fails the test if an error is left that does not mention usr.bin, so a test that provokes errors
 * must take them itself.
 */
#pragma once

#include <functional>

#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "support/engine_test.h"
#include "support/tables.h"

// Targets in the middle glade of the meadow, with no battle round them.
class CreatureTest : public EngineTest {
 protected:
  using AniState = NormalAnimatorController::AniState;
  using BehaviorType = NormalAnimatorController::BehaviorType;

  static constexpr int kLevel = 9800;
  static constexpr int kRoute = 1;
  static constexpr int kName = 5;

  CreatureTest() {
    Scenes::LoadNow("Bake_Grassmap");
    Global::SetCurrLevel(kLevel);
    SetEscapePoints({"-44,0,84", "44,0,84"});
    TestTables().Language.Put({.id = kName, .en = "Deer"});
    // The heights are wrong on purpose.
    TestTables().Route.Put(
        {.ID = kRoute, .pointList = {"-10,5,60", "10,-3,62", "0,0,78"}, .useTimeList = {0, 3, 2}});
  }
  ~CreatureTest() override {
    // The current level is static and would otherwise carry over into the next test.
    Global::SetCurrLevel(0);
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors, [](const std::string& error) { return Contains(error, "usr.bin"); });
    EXPECT_EQ(Join(errors, "\n"), "");
  }

  static void SetEscapePoints(std::vector<std::string> points) {
    // The row is built anew at each call, so the route and coefficient are the same whatever
    // points are given.
    pellam::LevelDefine level;
    level.ID = kLevel;
    level.hpCoefficient = 1;
    level.useRouteList = {kRoute};
    level.escapePointList = std::move(points);
    TestTables().Level.Put(level);
  }

  // A shy animal that always comes back.
  pellam::TargetDataDefine RowOf(std::string model) {
    // Counted up before use, so the first row is 10004 and no two rows of a test share an ID.
    return {.ID = ++lastRowID,
            .ResourceName = std::move(model),
            .Life = 100,
            .Attrib = 2,
            .Scale = 1,
            .Describe = kName,
            .EscapeWeight = 1,
            .ReturnWeight = 100,
            .MoveSpeed = 1,
            .Value = 2,
            .SelfScale = "1,1,1",
            .boneProfileID = 1,
            .hitPower = 100,
            .deadPower = 300,
            .deadGlobalPower = 200,
            .runDeadGlobalPower = 600,
            .deadGlobalDirY = 0.3f};
  }

  // The target is made from the table's row, looked up by ID, so the row has to be put there
  // first. The fixture keeps the owner; the caller gets a reference.
  Ref<TargetObject> Add(const pellam::TargetDataDefine& row, int routeID = kRoute) {
    TestTables().TargetData.Put(row);
    return owned.emplace_back(
        TargetObject::GetTarget(Tables().GetTargetDataByID(row.ID), manager, {.routeID = routeID}));
  }

  // Through the target manager, which brings a boss's followers too.
  void AddToRound(const pellam::TargetDataDefine& row) {
    TestTables().TargetData.Put(row);
    manager->LoadTargetToRound(Tables().GetTargetDataByID(row.ID), kLevel);
  }

  // `present` of the followers are in the level already, and have to be recruited.
  Ref<TargetObject> AddHerd(int followers, int present = 0) {
    const pellam::TargetDataDefine boar = RowOf("boar");
    TestTables().TargetData.Put(boar);
    // AddHerd(3, 1) puts one boar into the round, then a boss whose row asks for {3, 3} followers.
    // The boars must go in first to be there when the boss arrives.
    for (int made = 0; made < present; ++made) AddToRound(boar);
    pellam::TargetDataDefine boss = RowOf("boss_boar");
    boss.TargetType = 1;
    boss.MoveSpeed = 0.6f;
    boss.BossFollowID = {boar.ID};
    boss.BossFollowNum = {followers, followers};
    AddToRound(boss);
    return manager->FindBossTarget();
  }

  static void Shoot(const Ref<TargetObject>& target, int damage) {
    // The shot goes to the centre of the first collider, so the target must have at least one.
    const Ref<Collider> body = target->targetCtrl->colliders.front().collider;
    const ShootDataPtr shot = target->MakeHit(0, body, body->bounds().center, Vec3::Forward(), 1);
    target->MultiOnCollider(shot, shot->listResults.front(), 0, damage,
                            TargetObject::HitType::Normal, true);
  }

  static bool Within(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is called again for the answer, and must bear being called repeatedly.
    for (const float end = Time::now() + seconds; !condition() && Time::now() < end;) RunFrames();
    return condition();
  }
  static bool Reaches(const Ref<TargetObject>& target, Vec3 point, float seconds) {
    return Within(seconds, [&] { return Distance(target->getWorldPos(), point) < 1; });
  }
  static NormalAnimatorController& Driver(const Ref<TargetObject>& target) {
    return *target->normalBehavior->animatorController;
  }
  static bool Sounds(std::string_view name) {
    return Orv::Sound::SoundManager::Instance().IsPlaying(name);
  }

  // Declared before `owned`, so it is destroyed after the targets that were made with it.
  Owned<TargetManager> manager = MakeOwned<TargetManager>(nullptr);

 private:
  std::vector<Owned<TargetObject>> owned;
  int lastRowID = 10003;
};
