/*
 * Handles targets that fall, shatter on the ground or lose limbs. A DropDownTarget shot in the air
 * makes the living targets of its round fall. When one of them meets the ground, OnContact sets
 * mIsOnGround and deals it a killing hit, and that flag makes death score instead of dropping
 * others. DropDownController breaks directly on a hit or a landing, without scoring.
 * FeituDropArmController hides the struck limb and throws a loose copy from the same place.
 */
#include "game/targets/special/falling_targets.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/app/global_constans.h"
#include "game/battle/port/referee.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/special/debris.h"

REGISTER_COMPONENT(DropDownTarget);
REGISTER_COMPONENT(DropDownController);
REGISTER_COMPONENT(FeituDropArmController);

namespace {

constexpr Debris::Fan kLimbFan{0.4f, 0.6f, 0.4f};
constexpr float kLimbSeconds = 3;

bool TouchesGround(const Contact& contact) {
  return contact.other->object()->layer() == Tarsk::GlobalConstans::GroundLayer;
}

// Compares the names of the objects, not the colliders themselves, so different colliders on
// objects of the same name match. An absent collider matches nothing, not even another absent one.
bool SameName(const Ref<Collider>& a, const Ref<Collider>& b) {
  return a && b && a->object()->name() == b->object()->name();
}

}  // namespace

void DropDownTarget::Describe(Type<DropDownTarget>& type) {
  type.Field("Chunks", &DropDownTarget::Chunks)
      .Field("HidingObjs", &DropDownTarget::HidingObjs)
      .Field("damageTextTrans", &DropDownTarget::damageTextTrans)
      .Field("ExplosionForce", &DropDownTarget::ExplosionForce)
      .Field("ChunksRotation", &DropDownTarget::ChunksRotation)
      .Field("displayTime", &DropDownTarget::displayTime)
      .Field("dropDownSound", &DropDownTarget::dropDownSound)
      .Field("dropForce", &DropDownTarget::dropForce)
      .Field("dropMass", &DropDownTarget::dropMass);
}

void DropDownTarget::Start() {
  mAudioSource = Debris::Detune(*object());
  Debris::SetAllActive(HidingObjs, true);
}

// Shatters the target but neither scores nor makes others fall. That is left to death.
float DropDownTarget::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                          Vec2 direction) {
  Crushing();
  return displayTime;
}

// mIsOnGround tells the two ways of dying apart. Killed in the air, it is false and the rest of
// the round is sent down. Killed by landing, OnContact has already set it, and the landing scores.
float DropDownTarget::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Crushing();
  if (mIsOnGround) {
    ScoreLanding(sr->hitScore);
  } else {
    DropDown(*data);
  }
  return displayTime;
}

// Vanish leaves children alone, so chunks that hang under this object can still be seen once its
// own renderer is off. A chunk without a body is not thrown. The push is a direction drawn for
// each chunk times ExplosionForce, which is 200 by default, or dropForce once modifyDropInfo has
// run.
void DropDownTarget::Crushing() {
  Debris::SetAllActive(HidingObjs, false);
  Debris::Sound(mAudioSource);
  Debris::Vanish(*object());
  for (const Ref<SceneObject>& chunk : Chunks) {
    const Ref<RigidBody> body = Debris::Release(chunk);
    if (!body) continue;
    body->AddForce(Debris::kLow.Draw(*object()) * ExplosionForce);
    Debris::Twist(*body, object()->forward(), ChunksRotation);
  }
}

void DropDownTarget::DropDown(const ShootData& data) {
  for (const Ref<TargetObject>& other : targetObj->GetTargetMgr()->GetRoundTargets(data.round)) {
    // This target is already breaking, and dead ones have nothing left to drop, so both are passed
    // over.
    if (other != targetObj && !other->IsDead) other->DropDownRigibody();
  }
}

void DropDownTarget::OpenRigiAndDropDown() {
  const Ref<RigidBody> body = GetComponent<RigidBody>();
  if (!body) {
    Log::Error("OpenRigiAndDropDown target has no rigibody");
    return;
  }
  // Gravity has no effect on a kinematic body, so both switches are needed for the fall.
  body->useGravity = true;
  body->kinematic = false;
}

void DropDownTarget::OnContact(const Contact& contact) {
  if (mIsOnGround || !TouchesGround(contact)) return;
  // Set before the killing hit, because death reads it to choose scoring. It also makes later
  // ground contacts return early. A target that is already dead is marked as landed but gets no
  // second kill.
  mIsOnGround = true;
  if (!targetObj || targetObj->IsDead) return;

  // Must come before the hit below, as Crushing reads ExplosionForce and the chunk masses while
  // that hit is handled.
  modifyDropInfo();
  // The landing kills, however little the player's weapon would take off.
  const ShootDataPtr data = targetObj->MakeHit(targetObj->GetTargetMgr()->curRound(), contact.own,
                                               contact.point, Vec3::Down(), 1);
  targetObj->MultiOnCollider(data, data->listResults.back(), 0, targetObj->Life(),
                             TargetObject::HitType::Normal, false);
}

// Overwrites ExplosionForce for good, so every later Crushing of this target uses the landing
// force. With the defaults it goes from 200 to 500.
void DropDownTarget::modifyDropInfo() {
  ExplosionForce = dropForce;
  for (const Ref<SceneObject>& chunk : Chunks) {
    if (const auto body = chunk->GetComponent<RigidBody>()) body->mass = dropMass;
  }
}

// The score text is shown in any battle, at damageTextTrans or else at the target itself; a score
// of 50 reads "+50". The kill is awarded only when the battle shows a score and is not timed.
void DropDownTarget::ScoreLanding(int score) {
  const Ref<TargetManager> manager = targetObj->GetTargetMgr();
  Debris::Sound(dropDownSound);
  const Ref<Referee> battle = manager->mediator;
  if (battle) {
    battle->ShowHitScore(Format("+{0}", score),
                         (damageTextTrans ? damageTextTrans : object())->position(),
                         manager->targetRoot());
  }
  if (!battle || !battle->showsScore() || battle->isTimed()) return;
  // The award comes first, so that the check for the end of the match runs with this kill counted.
  manager->AwardKill(score);
  manager->CheckMatchEndSoon();
}

void DropDownController::Describe(Type<DropDownController>& type) {
  type.Field("partsOuterRoot", &DropDownController::partsOuterRoot)
      .Field("partsInnerRoot", &DropDownController::partsInnerRoot)
      .Field("explosionForce", &DropDownController::explosionForce)
      .Field("dropDownSound", &DropDownController::dropDownSound)
      .Field("displayTime", &DropDownController::displayTime)
      .Field("hidePartOuterAndChild", &DropDownController::hidePartOuterAndChild);
}

float DropDownController::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                              Vec2 direction) {
  return death(sr, data);
}

float DropDownController::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Crushing();
  return displayTime;
}

void DropDownController::OnContact(const Contact& contact) {
  // Crushing sets the flag, so a target that was shot in the air does not burst again when it
  // lands. hit and death do not look at the flag.
  if (!mIsOnGround && TouchesGround(contact)) Crushing();
}

void DropDownController::Crushing() {
  Debris::Sound(dropDownSound);
  mIsOnGround = true;
  if (partsOuterRoot && hidePartOuterAndChild) {
    // Deactivating the shell takes its children with it, while Vanish below leaves them in view.
    partsOuterRoot->SetActive(false);
  } else if (partsOuterRoot) {
    Debris::Vanish(*partsOuterRoot);
  }
  if (!partsInnerRoot) return;
  partsInnerRoot->SetActive(true);
  // The shared push is zero here, so a piece moves only by explosionForce along its own low
  // direction.
  Debris::Burst(partsInnerRoot->children(), *object(), partsInnerRoot->up(), {}, explosionForce,
                Debris::kLow);
}

void FeituDropArmController::Describe(Type<FeituDropArmController>& type) {
  using Self = FeituDropArmController;
  type.Field("ExplosionForce", &Self::ExplosionForce)
      .Field("displayTime", &Self::displayTime)
      .Field("dropLeftArmCol", &Self::dropLeftArmCol)
      .Field("dropLeftHandCol", &Self::dropLeftHandCol)
      .Field("dropRightArmCol", &Self::dropRightArmCol)
      .Field("dropRightHandCol", &Self::dropRightHandCol)
      .Field("gunHitCol", &Self::gunHitCol)
      .Field("leftArmPrefab", &Self::leftArmPrefab)
      .Field("leftHandPrefab", &Self::leftHandPrefab)
      .Field("rightArmPrefab", &Self::rightArmPrefab)
      .Field("rightHandPrefab", &Self::rightHandPrefab);
}

void FeituDropArmController::OnCreate() {
  if (gunHitCol) gunHitCol->SetEnabled(true);
  // Both arm colliders must be set by now. An Animator on them is optional, and hit checks for it.
  mLeftArmAnim = dropLeftArmCol->GetComponent<Animator>();
  mRightArmAnim = dropRightArmCol->GetComponent<Animator>();
}

bool FeituDropArmController::IsHitDropPart(const Ref<Collider>& collider) const {
  return std::ranges::any_of(
      std::array{dropLeftArmCol, dropLeftHandCol, dropRightArmCol, dropRightHandCol, gunHitCol},
      [&](const Ref<Collider>& part) { return SameName(part, collider); });
}

// A hit on an arm costs the hand as well, while a hit on a hand leaves the arm. What is not on the
// left falls to the right branch, so a hit on gunHitCol takes off the right hand and keeps the
// right arm. The Animator of the struck side is switched off in either case.
float FeituDropArmController::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                                  Vec2 direction) {
  if (!sr || !IsHitDropPart(sr->hitCollider)) return displayTime;
  const auto struck = [&](const Ref<Collider>& part) { return SameName(part, sr->hitCollider); };

  if (struck(dropLeftArmCol) || struck(dropLeftHandCol)) {
    if (mLeftArmAnim) mLeftArmAnim->SetEnabled(false);
    // The hand goes before the arm. Sever skips a part that is inactive in the hierarchy, so a
    // hand placed under the arm would leave no loose copy if the arm went first.
    Sever(dropLeftHandCol, leftHandPrefab);
    if (struck(dropLeftArmCol)) Sever(dropLeftArmCol, leftArmPrefab);
  } else {
    if (mRightArmAnim) mRightArmAnim->SetEnabled(false);
    Sever(dropRightHandCol, rightHandPrefab);
    if (struck(dropRightArmCol)) Sever(dropRightArmCol, rightArmPrefab);
  }
  return displayTime;
}

void FeituDropArmController::Sever(const Ref<Collider>& part, const std::string& prefab) {
  // A part that is already off stays off, and a second hit on it or its arm throws no second copy.
  if (!part->object()->activeInHierarchy()) return;
  part->object()->SetActive(false);
  DropPartOfBody(prefab, *part->object());
}

// Without a template the limb simply disappears. The copy is created without a parent, so it is
// given the world scale of the limb to keep its size. It is destroyed after three seconds, whether
// or not it has a body to throw.
void FeituDropArmController::DropPartOfBody(const std::string& partName, const SceneObject& from) {
  const Ref<SceneObject> model = Resources::Template(Format(TargetObject::targetPath, partName));
  if (!model) return;
  const Ref<SceneObject> part = Instantiate(model, from.position(), from.rotation());
  part->SetLocalScale(from.worldScale());
  if (const Ref<RigidBody> body = Debris::Release(part)) {
    body->AddForce(kLimbFan.Draw(*object()) * ExplosionForce);
  }
  Destroy(part, kLimbSeconds);
}
