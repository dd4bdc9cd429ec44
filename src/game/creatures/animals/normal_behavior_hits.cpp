// How an animal takes a hit, and how its ragdoll falls.

#include "engine/physics/collider.h"
#include "game/app/app.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr float kRagdollHitSeconds = 0.5f;
constexpr float kRagdollSeconds = 5;
constexpr int kBonesOfAKind = 2;

// Gives the first two bones whose names hold either text the limits (low, high).
void LockLegs(Ragdoll& ragdoll, const std::string& left, const std::string& right,
              const std::vector<float>& limits) {
  // A table row with fewer than two limits leaves these legs free.
  if (limits.size() < 2) return;
  // Left and right share this count, so the search stops after two matching bones, whichever side
  // they belong to.
  int locked = 0;
  for (int bone = 0; bone < std::ssize(ragdoll.bones()) && locked < kBonesOfAKind; ++bone) {
    const std::string& name = ragdoll.bones()[bone].object->name();
    const auto named = [&](const std::string& part) {
      // An empty name is ruled out, as it would be found in every bone's name.
      return !part.empty() && Contains(name, part);
    };
    if (!named(left) && !named(right)) continue;
    ragdoll.LockBend(bone, limits[0], limits[1]);
    ++locked;
  }
}

}  // namespace

void NormalBehavior::RagdollManagerInitialize() {
  // Runs once however often it is called, so EndRagdollTime is not added twice. Without a ragdoll
  // the flag stays unset.
  if (!ragdollManagerGen || std::exchange(m_Initialized, true)) return;
  OpenRigibody(false);
  ragdollManagerGen->eventTime = kRagdollSeconds;
  ragdollManagerGen->onTimeEnd.Add(BindWeak(&NormalBehavior::EndRagdollTime));
}

void NormalBehavior::OpenRigibody(bool open) {
  for (const Ragdoll::Bone& bone : ragdollManagerGen->bones()) {
    // Kinematic bones follow the animation; freed ones obey forces and gravity.
    bone.body->kinematic = !open;
    bone.body->useGravity = open;
  }
}

float NormalBehavior::GetRagdollMass() const {
  float mass = 0;
  for (const Ragdoll::Bone& bone : ragdollManagerGen->bones()) mass += bone.body->mass;
  return mass;
}

bool NormalBehavior::IsLieDown() const {
  return animatorController &&
         animatorController->animator->GetBool(NormalAnimatorController::kLieDownFlag);
}

void NormalBehavior::Hit(float directionX, float directionY) {
  if (!animatorController) return;
  StopNavWork();
  // The boss settles on flight or attack before the hit clip starts, so the Run that follows the
  // clip already uses the new type.
  if (IsBoss()) BossAlertAction();
  animatorController->Hit(directionX, directionY, Bind(&NormalBehavior::Run));
}

void NormalBehavior::RagdollManagerHit(Vec3 position, Vec3 direction, float hitPower) {
  FlinchBone(ragdollManagerGen->NearestBone(position), direction * hitPower);
}

void NormalBehavior::RagdollManagerHit(const Ref<BodyPart>& part, Vec3 direction, float hitPower) {
  // A part of another animal's ragdoll would carry a bone number that means nothing here.
  const bool ours = part && part->ragdoll == ragdollManagerGen;
  FlinchBone(ours ? part->bone : 1, direction * hitPower);
}

void NormalBehavior::DeathTest02(const Ref<BodyPart>& /*part*/, Vec3 /*direction*/) {
  StopNavWork();
}

void NormalBehavior::FlinchBone(int bone, Vec3 force) {
  if (!animatorController) return;
  // Gets the animal up, so that it does not go back to lying after the hit.
  animatorController->animator->SetBool(NormalAnimatorController::kLieDownFlag, false);
  beginRagdollHit = true;
  StopNavWork();
  animatorController->Stagger();
  // The bones must be freed before the flinch, as kinematic bodies do not react to forces.
  OpenRigibody(true);
  ragdollManagerGen->Flinch(bone, force);
  if (IsBoss()) BossAlertAction();
  // A hit that comes during a reaction shares its end, so that quick fire cannot pin an animal.
  if (hitCor.running()) return;
  hitCor = pellam::Game::DelayedCall(BindWeak(&NormalBehavior::EndRagdollHit), kRagdollHitSeconds);
}

// Runs half a second after the first hit of a reaction. It gives the bones back to the animation
// before the animator fades to idle and the animal runs where its type says.
void NormalBehavior::EndRagdollHit() {
  beginRagdollHit = false;
  animatorController->HitSupplementaryEvents();
  OpenRigibody(false);
  // An attack already playing is left to finish; fading to idle and running would break it off.
  if (animatorController->animator->currentState().IsName("Attack.Attack01")) return;
  animatorController->CrossFadeIdle();
  Run();
}

void NormalBehavior::CancelRagdollHit() {
  // The pending end is dropped without being run, so the bones stay as the flinch left them and
  // the caller decides what follows.
  hitCor.Stop();
  beginRagdollHit = false;
}

void NormalBehavior::RagdollManagerDeath(Vec3 position, Vec3 direction, float pointPower,
                                         float globalPower, Action<> deathCall) {
  // Covers an animal that dies before its Start; otherwise the end of the fall would not be
  // reported.
  RagdollManagerInitialize();
  // The first bone is let loose from its constraints so that the whole body can drop and turn.
  ragdollManagerGen->bones().front().body->ReleaseConstraints();
  OpenRigibody(true);
  // The limits go on before the push, so that the legs are already held when the body starts to
  // move.
  LockLyingLegs();
  // The bone nearest the hit takes the point power, while the global power is passed for the body
  // as a whole.
  ragdollManagerGen->Fall(ragdollManagerGen->NearestBone(position), direction * pointPower,
                          direction * globalPower);
  s_deathCall = std::move(deathCall);
}

// Keeps the legs of an animal that dies lying down tucked under it.
void NormalBehavior::LockLyingLegs() {
  const pellam::TargetDataDefine& row = *targetObject->m_targetData;
  // All three must hold: the lying flag, an ID listed as a lying animal, and the idle behaviour
  // state. An animal hit while getting up therefore falls with free legs.
  if (!IsLieDown() || std::ranges::count(Tarsk::GlobalConstans::LieDownAnimalIDs, row.ID) == 0 ||
      !animatorController->animator->currentState().IsName("Base Layer.Idle.Normal.Behavior")) {
    return;
  }
  const auto profile = Tables().GetAnimalProfileByID(row.boneProfileID);
  if (row.boneProfileID <= 0 || !profile) return;
  // Each pair of bone names comes from the animal's profile and its limits from the target's row,
  // so one profile can serve animals with different limits.
  LockLegs(*ragdollManagerGen, profile->leftElbow, profile->rightElbow, row.LegFrontIndex);
  LockLegs(*ragdollManagerGen, profile->leftKnee, profile->rightKnee, row.LegBackIndex);
  LockLegs(*ragdollManagerGen, profile->leftArm, profile->rightArm, row.LegBigFrontIndex);
  LockLegs(*ragdollManagerGen, profile->leftHips, profile->rightHips, row.LegBigBackIndex);
}

void NormalBehavior::EndRagdollTime() {
  // The bodies are frozen first, so that physics does not work against the tween that lowers the
  // corpse.
  OpenRigibody(false);
  // The member is emptied before the action runs, so that one death is reported once.
  std::exchange(s_deathCall, {})();
}
