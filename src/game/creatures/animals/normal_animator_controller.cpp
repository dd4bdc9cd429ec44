/*
 * Drives an animal's Animator and chooses how the animal behaves once it is alarmed. SetAniState
 * changes what is shown, and Show writes the parameters behind it. Move, Hit, Attack and Death
 * then start one waiting task, which calls the caller's action when the animator has got far
 * enough. After a hit, or an alarm without alert clips, RandomBehaviorState draws a lasting
 * behaviour by weight. That behaviour governs what Idle shows and whether Move is allowed, and a
 * herd follower's state is changed to match.
 */
#include "game/creatures/animals/normal_animator_controller.h"

#include "game/app/app.h"
#include "game/creatures/animals/herd.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/creatures/birds/landing_spot.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr char kIdleState[] = "Idle.Empty";
constexpr char kMoveState[] = "Move";
constexpr float kIdleFadeSeconds = 0.1f;
constexpr float kMoveFadeSeconds = 0.25f;
// An attack or a death counts as over when so much of its clip has played.
constexpr float kClipEnd = 0.9f;
// These serve both as the ChildState of a death and as the last digit of the state waited for: 2
// leads to Death02.
constexpr int kDeathRunning = 1;
constexpr int kDeathStanding = 2;

// Keeps the flag that tells whether the animal is lying down.
class NormalAnimatorStatMachineCtrl : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo& state) override {
    if (state.IsName("EndBehavior"))
      animator.SetBool(NormalAnimatorController::kLieDownFlag, false);
  }
  // The flag rises only when StartBehavior is over and falls as EndBehavior begins, so neither of
  // those states counts as lying down.
  void OnStateExit(Animator& animator, const StateInfo& state) override {
    if (state.IsName("StartBehavior"))
      animator.SetBool(NormalAnimatorController::kLieDownFlag, true);
  }
};

}  // namespace

REGISTER_COMPONENT(NormalAnimatorController);
REGISTER_STATE_BEHAVIOUR(NormalAnimatorStatMachineCtrl);

void NormalAnimatorController::StateData::Describe(Type<StateData>& type) {
  type.Field("stateID", &StateData::stateID).Field("weight", &StateData::weight);
}

void NormalAnimatorController::Describe(Type<NormalAnimatorController>& type) {
  using Self = NormalAnimatorController;
  type.Field("animator", &Self::animator)
      .Field("normalBehavior", &Self::normalBehavior)
      .Field("moveEffect", &Self::moveEffect)
      .Field("behaviorType", &Self::s_behaviorType)
      .Field("m_hasAlert", &Self::m_hasAlert)
      .Field("childStateArray_Normal", &Self::childStateArray_Normal)
      .Field("childStateArray_Alert", &Self::childStateArray_Alert)
      .Field("childStateArray_Captured", &Self::childStateArray_Captured)
      .Field("childStateArray_Attack", &Self::childStateArray_Attack)
      .Field("m_deathMoveDis", &Self::m_deathMoveDis)
      .Field("m_deathMoveTime", &Self::m_deathMoveTime);
}

void NormalAnimatorController::OnDisable() {
  s_workCoro.Stop();
  s_ltDescr.Kill();
}

uint8_t NormalAnimatorController::RandomState(std::span<const StateData> states) {
  uint16_t total = 0;
  for (const StateData& state : states) total += state.weight;
  // With weights 30 and 70 the draw is 0 to 99: 29 falls below zero at the first entry, 30 only at
  // the second. An entry of weight 0 is never picked, and an empty or all-zero list gives 0.
  int draw = Random::Range(0, total);
  for (const StateData& state : states) {
    draw -= state.weight;
    if (draw < 0) return state.stateID;
  }
  return 0;
}

float NormalAnimatorController::reaction() {
  SetAniState(AniState::Alert);
  return 0;
}

float NormalAnimatorController::attack() {
  Attack({});
  return 0;
}

void NormalAnimatorController::SetMoveMultiplier(float multiplier) {
  moveMultiplier = multiplier;
  animator->SetFloat("MoveMultiplier", multiplier);
}

void NormalAnimatorController::Show(AniState state, int childState, float blend,
                                    Vec2 hitDirection) {
  // Remembered because EnterDeath later chooses between the running and the standing death by it.
  s_moveSpeed = blend;
  animator->SetFloat("MoveSpeed", blend);
  animator->SetFloat("HitHorizontal", hitDirection.x);
  animator->SetFloat("HitVertical", hitDirection.y);
  animator->SetFloat("MoveMultiplier", moveMultiplier);
  animator->SetInt("State", static_cast<int>(state));
  animator->SetInt("ChildState", childState);
}

void NormalAnimatorController::ResetAniState() { Show(AniState::None, 0); }

void NormalAnimatorController::Stagger() {
  // Only the animator is told; s_aniState stays Move, and the next call of Move writes the
  // parameter again through Show.
  if (s_aniState == AniState::Move) animator->SetInt("State", static_cast<int>(AniState::None));
}

void NormalAnimatorController::CrossFadeIdle() {
  animator->CrossFade(kIdleState, kIdleFadeSeconds);
}
void NormalAnimatorController::CrossFadeMove() {
  animator->CrossFade(kMoveState, kMoveFadeSeconds);
}

void NormalAnimatorController::PlayEffect() {
  if (moveEffect) moveEffect->SetActive(true);
}

void NormalAnimatorController::StopEffect() {
  if (moveEffect) moveEffect->SetActive(false);
}

void NormalAnimatorController::SetAniState(AniState state) {
  // Asking for the current state again neither draws a new child state nor stops the waiting task.
  if (state == s_aniState) return;
  s_workCoro.Stop();
  EnterState(state);
  // Set last, so whatever EnterState calls still finds the old state here.
  s_aniState = state;
}

void NormalAnimatorController::EnterState(AniState state) {
  switch (state) {
    case AniState::Normal:
      if (normalBehavior->GetLandingSpotCtrl() && !normalBehavior->IsDead()) {
        normalBehavior->GetLandingSpotCtrl()->LandAll();
      }
      return Show(state, RandomState(childStateArray_Normal));
    case AniState::Alert:
      return EnterAlert();
    case AniState::Captured:
      return Show(state, RandomState(childStateArray_Captured));
    case AniState::Attack:
      return Show(state, RandomState(childStateArray_Attack));
    case AniState::Death:
      return EnterDeath();
    default:
      return ResetAniState();
  }
}

void NormalAnimatorController::EnterAlert() {
  CrossFadeIdle();
  animator->SetBool(kLieDownFlag, false);
  if (m_hasAlert) {
    Show(AniState::Alert, RandomState(childStateArray_Alert));
    normalBehavior->AlertAction();
  } else {
    // Without alert clips there is nothing to wait for, so the behaviour is drawn and the run
    // starts at once.
    RandomBehaviorState();
    normalBehavior->Run();
  }
}

void NormalAnimatorController::EnterDeath() {
  // A hit leaves the blend at -1, which also counts as standing below.
  if (s_moveSpeed < 0) CrossFadeIdle();
  s_deatchChildState = s_moveSpeed < kRunningBlend ? kDeathStanding : kDeathRunning;
  Show(AniState::Death, s_deatchChildState, s_moveSpeed);
}

void NormalAnimatorController::Idle() {
  if (s_behaviorType == BehaviorType::Normal) {
    SetAniState(AniState::Normal);
  } else if (s_behaviorType == BehaviorType::Captured) {
    // An animal on its way to an assigned point matches no branch and keeps its present state; an
    // attacking or fleeing one shows Alert.
    SetAniState(AniState::Captured);
  } else if (s_behaviorType != BehaviorType::AssignPoint) {
    SetAniState(AniState::Alert);
  }
}

void NormalAnimatorController::FollowerIdle() {
  SetAniState(AniState::Normal);
  // Replaces the child state that SetAniState may just have drawn with 0, and does so even when
  // the state was Normal already.
  Show(AniState::Normal, 0, s_moveSpeed);
}

void NormalAnimatorController::Move(float blend, Action<> action) {
  if (s_behaviorType == BehaviorType::Captured) return;
  // EnterState has no case for Move or Hit and resets the animator for them, so Show must follow.
  // When the animal is already moving, that Show alone changes the blend.
  SetAniState(AniState::Move);
  Show(AniState::Move, 0, blend);
  SetWorkCoro(WaitForMove(std::move(action)));
}

void NormalAnimatorController::Hit(float directionX, float directionY, Action<> action) {
  SetAniState(AniState::Hit);
  Show(AniState::Hit, 0, -1, {directionX, directionY});
  // A second hit during the first passes SetAniState without effect, so this jump back to idle and
  // the new wait are what restart it.
  animator->Play(kIdleState);
  SetWorkCoro(WaitForHit(std::move(action)));
}

void NormalAnimatorController::Attack(Action<> action) {
  SetAniState(AniState::Attack);
  SetWorkCoro(WaitEnterStateCall("Attack01", std::move(action)));
}

void NormalAnimatorController::Death(Action<> action) {
  SetAniState(AniState::Death);
  // SetAniState must come first, since EnterDeath picks the number that goes into this name.
  SetWorkCoro(WaitEnterStateCall(Format("Death0{0}", s_deatchChildState), std::move(action)));
}

void NormalAnimatorController::SetWorkCoro(Task wait) {
  // SetAniState does not stop the task when the state repeats, so without this two moves in a row
  // would leave two waits running. The action of a replaced wait is never called.
  s_workCoro.Stop();
  s_workCoro = StartTask(std::move(wait));
}

Task NormalAnimatorController::WaitForMove(Action<> action) {
  co_await Until([this] {
    // The transition counts as well, so the action starts with the blend into the move and not
    // after it; a pause holds it back.
    return !normalBehavior->paused() &&
           (animator->currentState().IsName(kMoveState) || animator->IsTransition("Empty -> Move"));
  });
  action();
}

Task NormalAnimatorController::WaitForHit(Action<> action) {
  co_await Until([this] { return animator->currentState().IsName("Hit"); });
  HitSupplementaryEvents();
  action();
}

// The name is taken by value so that it lives in the coroutine's frame as long as the wait refers
// to it.
Task NormalAnimatorController::WaitEnterStateCall(std::string state, Action<> action) {
  // The state has to be reached first, because the clip before it might already be past 0.9.
  co_await Until([&] { return animator->currentState().IsName(state); });
  co_await Until([this] { return animator->currentState().normalizedTime >= kClipEnd; });
  // Cleared before the action, so that an action asking for the same state again is not ignored as
  // a repeat.
  SetAniState(AniState::None);
  action();
}

bool NormalAnimatorController::AtEase() const {
  return s_behaviorType == BehaviorType::Normal || s_behaviorType == BehaviorType::AssignPoint;
}

void NormalAnimatorController::SetBehaviorType(BehaviorType type) {
  const BehaviorType before = std::exchange(s_behaviorType, type);
  // Setting the same type again must not reset the escape points of a run already under way.
  if (before == type) return;
  if (type == BehaviorType::Attack || type == BehaviorType::Escape)
    normalBehavior->ResetEscPointData();
}

void NormalAnimatorController::RandomBehaviorState() {
  // An animal that is captured, attacking or fleeing keeps to that; only one at ease draws.
  if (!AtEase()) return;
  auto choice = static_cast<BehaviorType>(RandomState(m_behaviorArray));
  if (choice == BehaviorType::Attack && !ClaimAttack()) choice = BehaviorType::Escape;
  SetBehaviorType(choice);

  // The Attack and Escape states take the follower out of the boss's reach in BeginFollow and
  // CheckCatchUp, and end its shielding if it was on that duty.
  const Ref<AnimalFollowerController> follower = targetObj ? targetObj->follower : nullptr;
  if (!follower) return;
  if (choice == BehaviorType::Attack)
    follower->SetNewState(AnimalFollowerController::FollowState::Attack);
  if (choice == BehaviorType::Escape)
    follower->SetNewState(AnimalFollowerController::FollowState::Escape);
}

// Only one animal charges at a time.
bool NormalAnimatorController::ClaimAttack() {
  // The claim needs no release: it lapses once its holder is gone, inactive or no longer set to
  // Attack.
  if (attackingTarget && attackingTarget->object()->activeInHierarchy() &&
      attackingTarget->s_behaviorType == BehaviorType::Attack) {
    return false;
  }
  attackingTarget = this;
  LoopSound(Tarsk::GlobalConstans::Loud_Beepy_Alarm);
  BattleDataSource::Send(Tarsk::GlobalConstans::UIMessageContent::OpenDANGERActive);
  return true;
}

void NormalAnimatorController::HitSupplementaryEvents() {
  RandomBehaviorState();
  SetAniState(AniState::None);
}
