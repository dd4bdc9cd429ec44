/*
 * Turns a row of the target table into a live target in the scene. GetTarget checks the row's
 * template, instantiates it and then runs the Init steps in a fixed order, since each one reads
 * fields set by those before it: InitInfo stores the components, life and flags, and the later
 * steps attach rings, animators, bird data and clips. The life bar and the boss label come last,
 * once the behaviour and the life are in place. Optional parts that are absent stay null, and the
 * code that uses them tests for that.
 */
#include <array>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/ui/world_graphics.h"
#include "game/app/app.h"
#include "game/app/util/kiln_utils.h"
#include "game/app/util/look_point.h"
#include "game/app/util/utils.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/target_bars.h"
#include "game/creatures/animals/herd.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/creatures/birds/bird_animator_controller.h"
#include "game/creatures/birds/level_flock_controller.h"
#include "game/creatures/buffs/buff_manager.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "game/targets/shadows/target_renderers.h"
#include "game/targets/special/hostage.h"

namespace {

using Orv::Util::Utils::ToVector3;

constexpr char kClipFolder[] = "Prefabs/AnimationClips/";
constexpr char kAnimatorFolder[] = "Animators/";
constexpr char kNameLabel[] = "Prefabs/UI/NameShow";
constexpr Vec3 kNameLabelOffset{0, 0.5f, 0};
constexpr std::array<std::string_view, 5> kMateModels = {"Woman_Warrior", "Mate_BunnyGirl",
                                                         "Mate_Police", "Mate_Punk", "Mate_Sport"};
constexpr uint8_t kAttackState = 1;
constexpr uint8_t kEscapeState = 2;

// A row's ResourceName: a model, or "model#animator#animation type".
struct ModelName {
  // Only a name of exactly three parts with a model is taken apart: "guard#patrol#2" gives model
  // "guard", animator "patrol" and type 2. With anything else the whole string stays the model
  // name, the animator is empty, the type is 0 and the mate swap below is not reached.
  explicit ModelName(const std::string& resourceName) : model(resourceName) {
    const std::vector<std::string> parts = Split(resourceName, '#');
    if (parts.size() != 3 || parts[0].empty()) return;
    model = parts[0];
    animator = parts[1];
    animType = ParseInt(parts[2]).value_or(0);

    // Only the model is replaced by that of the player's selected mate. The animator and animation
    // type still come from the row, so every mate model has to work with them.
    if (pellam::ContrastTest::AddGameMate() && Orv::Util::Utils::inArray(model, kMateModels)) {
      if (const auto mate = Tables().GetGameMateByID(Profile().CurMateSelect())) {
        model = mate->resourceName;
      }
    }
  }

  std::string model;
  std::string animator;
  int animType = 0;
};

// The count is shared by all targets and goes up before it is returned, so the first id is 1 and 0
// is never handed out.
int NextInstanceId() {
  static int last = 0;
  return ++last;
}

}  // namespace

Owned<TargetObject> TargetObject::GetTarget(Row<pellam::TargetDataDefine> targetCfg,
                                            const Ref<TargetManager>& targetMgr,
                                            const TargetPlacement& placement) {
  const ModelName name(targetCfg->ResourceName);
  const std::string path = Format(targetPath, name.model);
  const Ref<SceneObject> model = Resources::Template(path);
  // The template is tested before anything is instantiated, so a bad row leaves no object behind.
  // InitInfo and InitBehaviour use both components without a further test.
  if (!model || !model->GetComponent<TargetData>() || !model->GetComponent<NormalBehavior>()) {
    Log::Error("Target {0}: {1} is missing, or lacks its TargetData or its behaviour",
               targetCfg->ID, path);
    return {};
  }

  Owned<TargetObject> target = MakeOwned<TargetObject>();
  // The row and the manager must be set before the first Init step, because those steps read them
  // without a test.
  target->m_targetData = targetCfg;
  target->mTargetMgr = targetMgr;
  target->InitInfo(Instantiate(model, placement.parent), placement);
  target->InitData();
  target->InitPlayer(name.animator, name.animType);
  target->InitBirdInfo();
  target->InitClips();
  target->FindArrowRoot("root");
  if (target->isDistanceMark) target->m_objShape->SetActive(true);
  if (const Ref<Referee> battle = target->mediator()) {
    target->hpManger = battle->CreatLifebar(target, placement.userPosition);
  }
  if (target->isBoss()) {
    target->ShowBossName(placement.userPosition);
    bossTarget = target;
  }
  return target;
}

void TargetObject::InitInfo(const Ref<SceneObject>& go, const TargetPlacement& placement) {
  const pellam::TargetDataDefine& row = *m_targetData;
  instanceId = NextInstanceId();
  m_objShape = m_trans = go;
  m_shape = go->GetComponent<TargetData>();
  m_shape->targetDataID = row.ID;
  targetCtrl = go->GetComponent<pellam::TargetController>();
  FatherObj = placement.father;
  BossFollower = placement.isFollower;
  mShootRound = placement.round;

  // The current life and its maximum start out equal: a row life of 100 with a coefficient of 1.5
  // gives 150 for both.
  MaxLife = m_life = math::ToInt(static_cast<float>(row.Life) * placement.hpCoefficient);
  m_isImmortal = viewAttribute() == TargetAttribs::ExistAlways;
  // The row's name is lowered before the search, so the text searched for must itself be in lower
  // case.
  isDistanceMark = Contains(ToLower(row.ResourceName), "cmsdistancesign");
  isRealTarget = row.fakeTarget == 0;

  if (const auto gather = go->GetComponent<TargetRendererGather>()) gather->targetObj = this;
  BuffMgr = go->GetOrAddComponent<BuffManager>();
  BuffMgr->Init(this);
  // Reads BossFollower and m_objShape, so both have to be set above.
  InitBehaviour(placement.routeID);

  go->SetPosition(ToVector3(row.Position));
  go->SetEuler(ToVector3(row.Rotation));
  go->SetLocalScale(ToVector3(row.SelfScale));
  ReexaminationCollider();

  if (isBoss()) {
    leader = go->GetOrAddComponent<AnimalLeaderController>();
    leader->selfObj = this;
  }
  roleHaemalStrandCtrl = go->GetComponent<ShieldBar>();
  // Takes the scaled life, so it must come after m_life has been worked out.
  if (roleHaemalStrandCtrl) roleHaemalStrandCtrl->Init(m_life);
}

// A follower gets a controller in place of a route of its own; any other target is put on the
// given route. The weights and speed from the row apply to both kinds.
void TargetObject::InitBehaviour(int routeID) {
  const pellam::TargetDataDefine& row = *m_targetData;
  normalBehavior = m_objShape->GetComponent<NormalBehavior>();
  if (BossFollower) {
    JoinHerd();
  } else {
    normalBehavior->SetRoute(routeID);
  }
  // The weights are narrowed to 16 bits, so a row's value must lie between 0 and 65535 to arrive
  // unchanged.
  normalBehavior->SetHitWeight({{kAttackState, static_cast<uint16_t>(row.AttackWeight)},
                                {kEscapeState, static_cast<uint16_t>(row.EscapeWeight)}});
  normalBehavior->SetReturnWeight(row.ReturnWeight);
  normalBehavior->SetMoveMultiplier(row.MoveSpeed);
  normalBehavior->BindingTargetObject(this);
}

// Used both while building and later through ChangeToFollower. An existing controller is reused,
// so joining twice does not add a second one.
void TargetObject::JoinHerd() {
  BossFollower = true;
  follower = m_objShape->GetOrAddComponent<AnimalFollowerController>();
  follower->selfObj = this;
}

void TargetObject::ChangeToFollower(Vec3 bornPos) {
  JoinHerd();
  follower->RunToPoint(bornPos);
}

// A target without a controller is treated as a board with rings. One with a controller instead
// reports its own removal to the referee, if there is one.
void TargetObject::InitData() {
  transCenter = m_shape->shape.center ? m_shape->shape.center : m_trans;
  ModelCenter = KilnUtils::FindChild(m_trans, "modelCenter");
  if (!targetCtrl) {
    InitBoard();
  } else if (const Ref<Referee> battle = mediator()) {
    // The referee is passed along as an argument and tested again when the event fires, as the
    // battle may be over by then.
    targetCtrl->OnAutoDestory = Detached(
        [](auto battle) {
          if (battle) battle->OnTargetAutoDestory();
        },
        battle);
  }
}

// A board's rings are the colliders that are named by their number.
void TargetObject::InitBoard() {
  IsBlockExplod = static_cast<bool>(KilnUtils::FindChild(m_trans, "blockExplod"));
  // A distance mark keeps its colliders enabled and has no entries in the score map.
  if (isDistanceMark) return;
  for (const Ref<Collider>& collider : m_trans->ComponentsInChildren<Collider>()) {
    // A collider named "10" is stored with score index 9 and switched off here. One whose name is
    // not a number is left as it is.
    if (const std::optional<int> ring = ParseInt(collider->object()->name())) {
      collider->SetEnabled(false);
      m_dicScoreColliders[collider] = *ring - 1;
    }
  }
}

// Two separate lookups: the animator named in the row goes to the model's own player, and only if
// that is a TargetExplodEffect, while a controller named after the row's ID goes on an Animator of
// the root object.
void TargetObject::InitPlayer(const std::string& animatorName, int animType) {
  aniPlayer = m_shape->shape.aniPlayer;
  if (aniPlayer) aniPlayer->targetObj = this;

  const auto hostage = aniPlayer.As<TargetExplodEffect>();
  if (hostage && !KilnUtils::isNullOrEmprty(animatorName)) {
    if (const auto controller =
            Resources::Load<AnimatorController>(kAnimatorFolder + animatorName)) {
      hostage->SetTargetOverrideAnim(controller, animType);
    }
  }

  const std::string ownName = kAnimatorFolder + std::to_string(m_targetData->ID);
  if (const auto controller = Resources::Load<AnimatorController>(ownName)) {
    animator = m_objShape->GetOrAddComponent<Animator>();
    animator->SetController(controller);
  }
}

// The flock is linked even when the row has no bird data; a BirdID of 0 or less merely skips
// InitBird.
void TargetObject::InitBirdInfo() {
  const auto bird = m_objShape->GetComponent<BirdAnimatorController>();
  if (!bird) return;
  if (const Ref<SceneObject> root = mTargetMgr->targetRoot()) {
    bird->levelFlock = root->GetComponent<LevelFlockController>();
  }
  if (m_targetData->BirdID <= 0) return;
  if (const auto info = Tables().GetBirdInfoByID(m_targetData->BirdID)) {
    bird->InitBird(info->BirdInitType, *info);
  } else {
    Log::Error("GetBirdInfoByID failed, ID: {0}", m_targetData->BirdID);
  }
}

void TargetObject::InitClips() {
  const TargetShapeData& shape = m_shape->shape;
  bWaitWhenHited = m_targetData->Hit.ends_with("_wait");
  m_aniEventCtrl = findAnimationClip(shape.EventNodeName, m_targetData->CtrlAniFileName, "");
  m_aniHitDeath = findAnimationClip(shape.HitDeathNode, m_targetData->Hit, "hit");
  // The result can be dropped because hit and death share one node and so one Animation, which
  // m_aniHitDeath already holds.
  findAnimationClip(shape.HitDeathNode, m_targetData->Death, "death");
}

// Returns null only when the node is missing. With an empty name or a clip that fails to load, the
// player is still returned, just without a new clip.
Ref<Animation> TargetObject::findAnimationClip(const Ref<SceneObject>& node,
                                               const std::string& anim_name,
                                               const std::string& anim_aliasName) const {
  if (!node) return {};
  const Ref<Animation> player = node->GetOrAddComponent<Animation>();
  if (KilnUtils::isNullOrEmprty(anim_name)) return player;
  const Asset<Clip> clip = Resources::Load<Clip>(kClipFolder + anim_name);
  if (!clip) return player;

  const std::string name = anim_aliasName.empty() ? ClipNameOf(anim_name) : anim_aliasName;
  player->AddClip(name, clip);
  // Only the control clip comes without an alias, so "hit" and "death" are never set to play by
  // themselves.
  if (viewAttribute() == TargetAttribs::AutoPlay && anim_aliasName.empty()) {
    player->SetDefaultClip(name);
    player->autoPlay = true;
  }
  return player;
}

float TargetObject::GetAnimDuration(std::string_view animName) {
  const Asset<Clip> clip = Resources::Load<Clip>(kClipFolder + std::string(animName));
  return clip ? clip->length : 0;
}

void TargetObject::ShowBossName(Vec3 userPosition) {
  const Ref<SceneObject> label = Resources::Template(kNameLabel);
  // Without a template or an hpRoot no label is made and nameShow stays null, which Die allows
  // for.
  if (!label || !normalBehavior->hpRoot) return;
  nameShow = Instantiate(label, normalBehavior->hpRoot);
  nameShow->SetLocalPose(kNameLabelOffset, nameShow->localRotation(), Vec3::One());
  nameShow->ComponentInChildren<WorldText>()->SetText(displayName());
  if (const auto look = nameShow->GetComponent<LookPoint>()) {
    look->lookPoint = userPosition;
    look->SetEnabled(true);
  }
}
