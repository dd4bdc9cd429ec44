/*
 * Takes a test from table rows to live targets that can be shot. Add and Define only collect rows;
 * Load writes them and the level to the test tables, lets the manager build the targets and shows
 * round 0. Target, Node and Shoot then find their target by row ID, so they are of use only after
 * Load. An unknown ID gives an empty Ref, which Node and Shoot don't check.
 */
#pragma once

#include "engine/physics/collider.h"
#include "game/battle/port/referee.h"
#include "game/data/local/player_proxy.h"
#include "game/targets/manager/target_manager.h"
#include "support/engine_test.h"
#include "support/tables.h"

// Builds level 1 from the rows that a test adds, on level ground and without a battle.
class TargetTest : public EngineTest {
 protected:
  TargetTest() {
    Orv::Data::PlayerProxy::instance();
    ExpectError("usr.bin");
    Global::SetCurrLevel(level.ID);
    // A box two units high with its centre at -1, so the ground's surface lies at height 0.
    Spawn("{layer: Ground, at: [0, -1, 0], BoxCollider: {size: [400, 2, 400]}}");
  }
  // The current level is global and outlives the fixture, so it is set back for the next test.
  ~TargetTest() override { Global::SetCurrLevel(0); }

  // A row of the level, to be adjusted before Load. Rows stand ten units apart.
  pellam::TargetDataDefine& Add(int id, const std::string& model, int life = 10) {
    level.assignBeast.push_back(id);
    return Define(id, model, life);
  }
  // A row that only other rows lead to.
  pellam::TargetDataDefine& Define(int id, const std::string& model, int life = 10) {
    // FindPath 0 keeps the target off the routes. The place follows from the ID: row 4 stands at
    // 40,0,50.
    return rows.emplace_back(pellam::TargetDataDefine{.ID = id,
                                                      .ResourceName = model,
                                                      .Life = life,
                                                      .Attrib = 2,
                                                      .Value = 50,
                                                      .FindPath = 0,
                                                      .Position = Format("{0},0,50", id * 10),
                                                      .SelfScale = "1,1,1"});
  }

  void Load() {
    for (const pellam::TargetDataDefine& row : rows) TestTables().TargetData.Put(row);
    TestTables().Level.Put(level);
    manager->load(level.ID, {}, ShadowType::PLANNAR);
    manager->showRoundTarget(0);
    // Gives the new objects their first frames before a test looks at them.
    RunFrames();
  }

  Ref<TargetObject> Target(int id) const {
    // Several targets can share a row, as a boss's followers do. The first in the list is
    // returned.
    for (const Ref<TargetObject>& target : manager->GetAllTargets()) {
      if (target->m_targetData->ID == id) return target;
    }
    return {};
  }
  Ref<SceneObject> Node(int id, std::string_view name) const {
    return Target(id)->m_trans->FindDescendant(name);
  }

  // Hits the body, or the part of that name.
  ShootResultPtr Shoot(int id, int damage, std::string_view part = {}) const {
    const Ref<TargetObject> target = Target(id);
    const auto collider =
        part.empty() ? target->body().collider : Node(id, part)->GetComponent<Collider>();
    const ShootDataPtr data =
        target->MakeHit(0, collider, collider->object()->position(), Vec3::Forward(), 1);
    // The damage is passed in and not taken from the weapon in use, so tests can reckon the life
    // that is left.
    target->MultiOnCollider(data, data->listResults[0], 0, damage, TargetObject::HitType::Normal,
                            false);
    return data->listResults[0];
  }

  static std::vector<int> IdsOf(const TargetManager::Targets& targets) {
    std::vector<int> ids;
    for (const Ref<TargetObject>& target : targets) ids.push_back(target->m_targetData->ID);
    return ids;
  }

  pellam::LevelDefine level{
      .ID = 1, .escapePointList = {"-60,0,50", "90,0,50"}, .hpCoefficient = 1};
  // A deque, because Add and Define return references into it that must stay valid when further
  // rows are added at the end.
  std::deque<pellam::TargetDataDefine> rows;
  Owned<TargetManager> manager = MakeOwned<TargetManager>(Ref<Referee>());
};
