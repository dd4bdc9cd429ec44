/*
 * Turns a level's table rows into the battle's targets. load draws the row ids and gives each a
 * placement; smartLoadTree follows a row's chain of successors through ReID, while LoadTree makes
 * one target, files it in the lists and hands over to LoadChildren, which goes back into
 * smartLoadTree for each child. Shadows, links between chained targets and the shuffle come after
 * that, since linking searches the finished list. built owns the targets; the other lists only
 * refer to them.
 */
#include "game/app/app.h"
#include "game/app/util/utils.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/creatures/rooms/battle_room_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/field/base_field.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/shadows/target_renderers.h"

namespace {

using Orv::Util::Utils::inArray;
using Orv::Util::Utils::ToVector3;

// Where the later links of a chain wait for their turn.
constexpr Vec3 kParkingPlace{0, -50, -50};

Row<pellam::TargetDataDefine> TargetRow(int id) {
  const auto row = Tables().GetTargetDataByID(id);
  if (!row) Log::Error("GetTargetDataByID failed, ID: {0}", id);
  return row;
}

Row<pellam::LevelDefine> LevelRow(int id) {
  const auto row = Tables().GetLevelByID(id);
  if (!row) Log::Error("GetLevelByID failed, ID: {0}", id);
  return row;
}

TargetPlacement PlacementIn(const pellam::LevelDefine& level, int round, int routeID) {
  return {.round = round,
          .routeID = routeID,
          .hpCoefficient = level.hpCoefficient,
          .userPosition = {level.posX, level.posY, level.posZ}};
}

}  // namespace

void TargetManager::load(int levelID, const Ref<IBaseField>& field, ShadowType shadowType) {
  mFieldEnv = field;
  // bossTarget is shared by all targets, so it is emptied before the level row is looked up: even
  // a load that stops there leaves no boss of an earlier battle behind.
  TargetObject::bossTarget = {};
  const auto row = LevelRow(levelID);
  if (!row) return;
  LoadEcsPointAndAttackPointData(*row);
  LoadObstacles(*row);

  const OrderedMap<int, int> rounds = RoundTarget::GetRoundTargetDict(row->roundTargetIds);
  const std::vector<int> ids = LevelRoster::Draw(*row);
  const int fieldID = player() ? player()->choosenFieldID : 0;
  RouteDealer routes(row->useRouteList);
  for (const int id : ids) {
    const auto target = TargetRow(id);
    if (!target) continue;
    const TargetPlacement placement = PlacementIn(*row, rounds.ValueOr(id), routes.Deal(*target));
    if (target->TargetType == static_cast<int>(TargetType::Boss)) {
      // The followers are loaded ahead of their boss, so they come before it in targets.
      LoadBossFollowAnimal(*target, placement, ids);
    }
    if (!LevelRoster::IsLeftOut(*target, fieldID)) smartLoadTree(target, placement);
  }

  // Needs all targets of the loop above, because a link may lead to a target that was loaded much
  // later.
  postProcessIfLoadFinished(shadowType);
  sortRandomTargets();
  clearAll();
  if (player() && player()->gameType == GameType::ActualCombat)
    BattleRoomManager::Instance().MatchPathForEnemy();
}

void TargetManager::LoadTargetToRound(Row<pellam::TargetDataDefine> row, int levelID) {
  const auto stage = row ? LevelRow(levelID) : nullptr;
  if (!stage) return;
  const TargetPlacement placement =
      PlacementIn(*stage, curRound(), RouteDealer(stage->useRouteList).Deal(*row));
  // Only live targets count as present, so followers that have died do not reduce the number of
  // new ones.
  LoadBossFollowAnimal(*row, placement, GetAllTargetID());
  smartLoadTree(row, placement);
}

void TargetManager::LoadEcsPointAndAttackPointData(const pellam::LevelDefine& level) {
  // The array is static and outlives a battle; without the clear, the points of the last level
  // would stay in it.
  NormalBehavior::escPointDataArray.clear();
  for (const std::string& point : level.escapePointList) {
    NormalBehavior::escPointDataArray.emplace_back(ToVector3(point));
  }
}

void TargetManager::LoadObstacles(const pellam::LevelDefine& level) {
  const Ref<SceneObject> root = SceneObject::Create("ObstacleList");
  for (const int id : level.obstacleList) {
    const auto row = Tables().GetSceneObjectByID(id);
    if (!row) {
      Log::Error("GetSceneObjectByID failed, ID: {0}", id);
      return;
    }
    const auto obstacle = CreateObject(Format("Prefabs/Obstacle/{0}", row->ResourceName), root);
    if (!obstacle) continue;
    obstacle->SetName(row->ResourceName);
    obstacle->SetLocalPose(ToVector3(row->Position), Quat::Euler(ToVector3(row->Rotation)),
                           ToVector3(row->Scale));
  }
}

void TargetManager::LoadBossFollowAnimal(const pellam::TargetDataDefine& boss,
                                         TargetPlacement placement,
                                         const std::vector<int>& present) {
  // Only the shortfall is made. If 5 are drawn and 2 of the present ids are listed in
  // BossFollowID, 3 are loaded; with 5 or more present, none are. A present id without a table row
  // is not counted, as no target comes of it.
  followNum = LevelRoster::DrawFollowNum(boss);
  // Those of the level's own animals that fit will join the herd by themselves.
  const auto joining = std::ranges::count_if(present, [&](int id) {
    return inArray(id, boss.BossFollowID) && Tables().GetTargetDataByID(id);
  });
  // placement is a copy, so these two changes do not reach the boss, which the caller loads with
  // its own.
  placement.routeID = TargetPlacement::kNoRoute;
  placement.isFollower = true;
  for (auto made = joining; made < followNum; ++made) {
    smartLoadTree(TargetRow(Random::Pick(boss.BossFollowID)), placement);
  }
}

// Loads the row and then each successor that its DieRule and ReID lead to, all with the same
// placement. lineage is passed by value, so siblings do not see each other's rows and may share
// one; only a row among its own ancestors or earlier links stops the walk. If 7 leads to 8 and 8
// back to 7, both are loaded once and the second 7 is logged.
void TargetManager::smartLoadTree(Row<pellam::TargetDataDefine> row,
                                  const TargetPlacement& placement, std::vector<int> lineage) {
  while (row) {
    if (inArray(row->ID, lineage)) {
      Log::Error("Target {0} leads back to itself", row->ID);
      return;
    }
    lineage.push_back(row->ID);
    LoadTree(row, placement, lineage);

    if (!DieRules::Chains(row->DieRule)) {
      if (row->DieRule != DieRules::kNothing && row->DieRule != DieRules::kRemove) {
        Log::Error("Target {0} has the unknown DieRule {1}", row->ID, row->DieRule);
      }
      return;
    }
    row = row->ReID > 0 ? TargetRow(row->ReID) : nullptr;
  }
}

void TargetManager::LoadTree(Row<pellam::TargetDataDefine> row, const TargetPlacement& placement,
                             const std::vector<int>& lineage) {
  TargetPlacement placed = placement;
  // Only the copy gets the default parent. placement keeps its empty one, so the depth below is
  // then PosZ alone.
  if (!placed.parent) placed.parent = targetRoot();
  Owned<TargetObject> made = TargetObject::GetTarget(row, this, placed);
  // Without a target its children are dropped too, but smartLoadTree still goes on to the
  // successor.
  if (!made) return;
  const Ref<TargetObject> target = built.emplace_back(std::move(made));

  targets.push_back(target);
  roundTargets[placement.round].push_back(target);
  if (target->Has(TargetAttribs::ShowRandomOne)) {
    roundRandomTargets[placement.round].push_back(target);
  }

  // PosZ counts from the parent: 5 under a parent at depth 10 gives 15. A Min_Target_Z of 0 means
  // that no real target has been seen yet, so the first one sets it whatever its depth.
  const float depth = row->PosZ + (placement.parent ? placement.parent->position().z : 0);
  Max_Target_Z = math::Max(Max_Target_Z, depth);
  if (target->isRealTarget && (Min_Target_Z == 0 || depth < Min_Target_Z)) Min_Target_Z = depth;

  LoadChildren(target, placement, lineage);
}

// Child and cNode are parallel lists split at '#'. With children "12#13" and a single node, 12
// hangs on that node of the father and 13 on targetRoot. An entry that is no number is skipped,
// but keeps its index, so the later pairs still match.
void TargetManager::LoadChildren(const Ref<TargetObject>& father, TargetPlacement placement,
                                 const std::vector<int>& lineage) {
  using Orv::Data::CommonDefines::IsEmptyString;
  const pellam::TargetDataDefine& row = *father->m_targetData;
  if (IsEmptyString(row.Child)) return;
  const std::vector<std::string> children = Split(row.Child, '#');
  const auto nodes = IsEmptyString(row.cNode) ? std::vector<std::string>() : Split(row.cNode, '#');

  placement.father = father;
  // Children of a follower are not followers themselves, though they keep its round and route.
  placement.isFollower = false;
  for (size_t i = 0; i < children.size(); ++i) {
    const std::optional<int> id = ParseInt(children[i]);
    if (!id) continue;
    placement.parent = i < nodes.size() ? father->FindNode(nodes[i]) : targetRoot();
    smartLoadTree(TargetRow(*id), placement, lineage);
  }
}

// Under REALTIME the renderers get real-time shadows directly; for the other types
// PostProcessTargetReborn lets the device's feature level decide.
void TargetManager::postProcessIfLoadFinished(ShadowType shadowType) {
  for (const Ref<TargetObject>& target : targets) {
    if (shadowType != ShadowType::REALTIME) {
      PostProcessTargetReborn(target);
    } else if (const auto renderers = target->customerRenderer()) {
      renderers->ApplyRealTimeShadow();
    }
    if (target->hasNextObjCreateImmediately()) LinkToNext(target);
  }
}

// Does nothing for an empty target, for one without renderers, or before load has set the field.
void TargetManager::PostProcessTargetReborn(const Ref<TargetObject>& target) {
  const auto renderers = target ? target->customerRenderer() : nullptr;
  if (!renderers || !mFieldEnv) return;
  renderers->ApplyShadow(DetectHardware::Instance().s_feature(), *mFieldEnv, GetGroundHeight());
}

float TargetManager::GetGroundHeight() const { return level() ? level()->shadowPlane : 0; }

void TargetManager::LinkToNext(const Ref<TargetObject>& target) {
  const auto next = std::ranges::find_if(targets, [&](const Ref<TargetObject>& each) {
    // A successor that already has a predecessor is passed over, so copies of a chain pair up in
    // order: in the list 7, 8, 7, 8 the first 7 takes the first 8 and the second 7 the other.
    return each->m_targetData->ID == target->m_targetData->ReID && !each->prevTarObj;
  });
  // Only a later one, or a chain that leads back to itself would park all its links.
  if (next == targets.end() || next <= std::ranges::find(targets, target)) return;
  target->nextTarObj = *next;
  (*next)->prevTarObj = target;
  (*next)->SetPos(kParkingPlace, true);
}

void TargetManager::sortRandomTargets() {
  mCurRandomIdx = 0;
  // Only the lists of random targets are shuffled; targets and roundTargets keep the order of
  // loading.
  for (auto& [round, list] : roundRandomTargets) Random::Shuffle(list);
}
