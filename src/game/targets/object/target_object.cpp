/*
 * Links a table row to its model over the rounds: it reads the row's rules, switches colliders,
 * and shows, hides or replaces the target. Activate drives a round: it applies the row's Attrib to
 * IsDead and the model, then either passes the turn to the next target or starts the animation and
 * the timer that ends it. That timer marks the target dead and calls Activate again. IsDead,
 * m_life and the prevTarObj and nextTarObj links are the state that these steps share.
 */
#include "game/targets/object/target_object.h"

#include <array>

#include "engine/anim/animation.h"
#include "engine/messaging/event_bus.h"
#include "game/app/global_constans.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/app/util/kiln_utils.h"
#include "game/app/util/utils.h"
#include "game/battle/port/referee.h"
#include "game/creatures/animals/herd.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/shooting/cameras/camera_utils.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/shadows/target_renderers.h"
#include "game/targets/special/fruit.h"
#include "game/targets/special/time_bomb.h"

namespace {

constexpr char kPlayEvent[] = "Play";
constexpr char kPauseEvent[] = "Pause";

// Any other value, a combined one included, lets a projectile through.
constexpr std::array kStoppingAttribs = {
    TargetAttribs::ExistAlways,      TargetAttribs::ExistByRound,
    TargetAttribs::DeadNextRound,    TargetAttribs::RebornNextRound,
    TargetAttribs::Limit_Distance_1, TargetAttribs::Limit_Distance_2,
    TargetAttribs::Limit_Distance_3, TargetAttribs::ShowRandomOne,
    TargetAttribs::AutoPlay};

}  // namespace

TargetObject::TargetObject() {
  EventBus::AddPermanent(kPlayEvent, BindWeak(&TargetObject::Play));
  EventBus::AddPermanent(kPauseEvent, BindWeak(&TargetObject::Pause));
}

bool TargetObject::isBoss() const {
  return m_targetData->TargetType == static_cast<int>(TargetManager::TargetType::Boss);
}

std::string TargetObject::displayName() const {
  return m_targetData->Describe > 0 ? Global::GetLanguage(m_targetData->Describe) : std::string();
}

// Limit_Distance_3 is 48, which contains the bits of both others, 16 and 32, so it has to be
// tested first; otherwise 48 would already pass as Short_2.
TrackDis_Status TargetObject::distanceLimist() const {
  if (Has(TargetAttribs::Limit_Distance_3)) return TrackDis_Status::Short_3;
  if (Has(TargetAttribs::Limit_Distance_2)) return TrackDis_Status::Short_2;
  return Has(TargetAttribs::Limit_Distance_1) ? TrackDis_Status::Short_1 : TrackDis_Status::None;
}

EnvMaterials TargetObject::material() const {
  const int value = m_targetData ? m_targetData->Material : 0;
  const bool defined = value >= 0 && value <= static_cast<int>(EnvMaterials::Max);
  return defined ? static_cast<EnvMaterials>(value) : EnvMaterials::None;
}

bool TargetObject::hasNextObj() const {
  return m_targetData->DieRule != DieRules::kNothing && m_targetData->ReID > 0;
}

// Narrower than hasNextObj: for a kRemove row with a ReID that one answers true and this one
// false.
bool TargetObject::hasNextObjCreateImmediately() const {
  return DieRules::Chains(m_targetData->DieRule) && m_targetData->ReID > 0;
}

bool TargetObject::IsStopArrowMoving() const {
  // The whole value is compared, not its bits: 16 is in the list, while 20, the same limit with
  // IsPenetrative, is not.
  return Orv::Util::Utils::inArray(viewAttribute(), kStoppingAttribs);
}

bool TargetObject::theSpecDistance(std::string_view markable) const {
  return !markable.empty() &&
         Contains(markable, Replace(m_targetData->ResourceName, "cmsdistancesign@", ""));
}

bool TargetObject::IsRollDroid() const {
  return static_cast<bool>(aniPlayer.As<ExplodingKeyPig>());
}

Ref<Referee> TargetObject::mediator() const { return mTargetMgr ? mTargetMgr->mediator : nullptr; }

Ref<TargetRendererChange> TargetObject::customerRenderer() const {
  return m_objShape ? m_objShape->GetComponent<TargetRendererChange>() : nullptr;
}

void TargetObject::ReexaminationCollider() {
  if (targetCtrl && !Tarsk::GlobalConstans::HasVulnerability()) targetCtrl->RemoveWeakSpots();
}

void TargetObject::ActivateCollider(bool enable) {
  // Switching on needs life or immortality, while switching off needs only that the target is not
  // dead. A dead one keeps its colliders as they are.
  if (IsDead || (enable && !IsActivated())) return;
  if (targetCtrl) {
    const bool staysSolid = Is(ObstacleType::Woman) || Is(ObstacleType::CSMonster);
    if (enable || !staysSolid) targetCtrl->ActiveCollider(enable);
    return;
  }
  for (const auto& [collider, ring] : m_dicScoreColliders) {
    if (collider) collider->SetEnabled(enable);
  }
}

bool TargetObject::FindCollider(const Ref<Collider>& collider) const {
  return targetCtrl ? targetCtrl->Owns(collider) : m_dicScoreColliders.contains(collider);
}

int TargetObject::getScoreIndex(const Ref<Collider>& collider) const {
  const auto found = m_dicScoreColliders.find(collider);
  return found == m_dicScoreColliders.end() ? ShootResult::kNoRing : found->second;
}

Ref<SceneObject> TargetObject::FindNode(std::string_view child_name) const {
  if (KilnUtils::isNullOrEmprty(child_name)) return transCenter;
  const Ref<SceneObject> found = KilnUtils::FindChild(m_trans, child_name);
  return found ? found : transCenter;
}

void TargetObject::FindArrowRoot(std::string_view root_name) {
  m_transArrowRoot =
      KilnUtils::isNullOrEmprty(root_name) ? nullptr : KilnUtils::FindChild(m_trans, root_name);
}

void TargetObject::SetPos(Vec3 pos, bool world) {
  if (world) {
    m_trans->SetPosition(pos);
  } else {
    m_trans->SetLocalPosition(pos);
  }
}

void TargetObject::Activate() {
  // A hive destroys its own model.
  if (!m_objShape) return;
  // Has to come before the test of IsDead, since a row with ExistByRound dies in this call and
  // must then take the dead branch.
  ApplyRoundRule();
  if (IsDead) {
    if (follower) follower->Dead();
    HandOverToNext();
  } else {
    StartMonster();
    // While a predecessor is linked the control clip waits; HandOverToNext cuts the link and
    // activates this target again.
    if (!prevTarObj) StartControlAnimation();
  }
  if (std::exchange(IsWait, false)) PlayAnimation(TargetObjAniState::idle);
  ArmAutoDestroy();
  if (aniPlayer.As<TimeBombTarget>()) aniPlayer->PauseAnimation(1);
}

// ExistAlways is 0, which Has would find in any row, so it is compared by value. RebornNextRound
// is tested as a bit, so 12 (8 with 4) counts too. Rows with that bit, and a model whose delayed
// hiding is under way, keep the visibility they have.
void TargetObject::ApplyRoundRule() {
  if (viewAttribute() == TargetAttribs::ExistByRound) {
    IsDead = true;
    m_objShape->SetActive(false);
  } else if (viewAttribute() == TargetAttribs::ExistAlways) {
    if (!IsDead && targetCtrl && targetCtrl->isMonsterOrBullet()) m_objShape->SetActive(true);
  } else if (!Has(TargetAttribs::RebornNextRound) && !isDelayInactiving) {
    m_objShape->SetActive(!IsDead);
  }
}

void TargetObject::HandOverToNext() {
  if (m_targetData->DieRule != DieRules::kHandOver || !nextTarObj) return;
  // Both links are cut before the activation: this one so that the hand-over happens once, the
  // other so that the next target starts its clip and enables its timer.
  const Ref<TargetObject> next = std::exchange(nextTarObj, {});
  next->prevTarObj = {};

  const auto level = mTargetMgr->level();
  const float depthFactor = CameraMoveController::GetAspectFromFov(level ? level->fov : 0);
  const pellam::TargetDataDefine& row = *next->m_targetData;
  next->SetPos({row.PosX, row.PosY, row.PosZ * depthFactor}, false);
  next->Activate();
}

void TargetObject::StartMonster() {
  if (Is(ObstacleType::CSMonster)) monster.Start();
}

void TargetObject::ArmAutoDestroy() {
  if (IsDead || !targetCtrl || !targetCtrl->autoDestoryOnAnimEnd) return;
  // The row's speed times the current ratio divides the clip's length: 6 seconds at 1.5 times 2,
  // after a start delay of 1, end at 3. At a speed of 0 the clip would not end, so no timer is
  // armed.
  const float speed = m_targetData->CtrlAniSpeed * animSpeedRatio;
  if (targetCtrl->destoryTimerEnable || speed <= 0) return;

  originalDestroyTime = GetAniLenth() / speed + m_targetData->CtrlAniStartDelay;
  targetCtrl->DestoryDelay(originalDestroyTime, BindWeak(&TargetObject::OnAutoDestroyDue));
  // With a predecessor the flag stays off, which also lets the activation at hand-over pass the
  // test above and arm the timer afresh.
  targetCtrl->destoryTimerEnable = !prevTarObj;
}

void TargetObject::OnAutoDestroyDue() {
  // The battle has heard of a target that was shot already.
  if (IsDead) targetCtrl->OnAutoDestory = {};
  IsDead = true;
  Activate();
}

void TargetObject::Wait() {
  if (!m_objShape) return;
  IsDead = false;
  IsWait = true;
  m_objShape->SetActive(true);
  PlayAnimation(TargetObjAniState::wait);
}

void TargetObject::Play() {
  if (normalBehavior) normalBehavior->Play();
  ResumeAnimation();
}

void TargetObject::Pause() {
  if (normalBehavior) normalBehavior->Pause();
}

void TargetObject::Reborn() {
  IsDead = false;
  m_life = 1;
}

void TargetObject::DestroyTarget(bool remove) {
  IsDead = true;
  m_life = 0;
  if (remove && mTargetMgr) mTargetMgr->RemoveTree(mShootRound, this);
  if (m_objShape) m_objShape->SetActive(false);
  RemoveMessenger();
}

void TargetObject::RemoveMessenger() { EventBus::RemoveAllOf(this); }

void TargetObject::ClearAll() {
  m_dicScoreColliders.clear();
  audioPool.clearAll();
  fxPool.clearAll();
  m_ctrlDelayCall.Kill();
  // The members are emptied as they are stopped, so getCtrlAnimName answers an empty name from
  // here on and a later Activate starts no control clip.
  KilnAnimUtility::SafeStop(std::exchange(m_aniEventCtrl, {}));
  KilnAnimUtility::SafeStop(std::exchange(m_aniHitDeath, {}));
  m_transArrowRoot = {};
}
