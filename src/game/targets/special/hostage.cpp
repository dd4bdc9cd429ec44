/*
 * Animates a figure that reacts to hits, cheers, and falls as a ragdoll when it dies. hit and the
 * cheers set a state and fire an animator trigger; Update then waits for that clip to end and
 * blends back to the idle action. death drops any carried fruit, hands the body to RagdollMgr and
 * sets IsDead, which blocks further cheers. ShieldCoat is a glow that a hit raises, with a
 * material laid over the renderers, faded in, held and faded out from the same Update.
 */
#include "game/targets/special/hostage.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/targets/special/debris.h"
#include "game/targets/special/fruit.h"

REGISTER_COMPONENT(TargetExplodEffect);

namespace {

constexpr char kIdleAction[] = "baseAction";
constexpr char kSpeed[] = "mSpeed";
constexpr float kReactionSeconds = 10;
constexpr float kQuickFade = 0.02f;
constexpr float kFallForce = 100;
constexpr float kFireworksSeconds = 4;
constexpr std::string_view kForkliftClip = "Forklift";
constexpr std::array<std::string_view, 9> kBusyClips = {
    "Walk",  "turn",       "Right_shift", "Left_shift", "jump", "Front_somersault",
    "Carry", "Prone_dive", kForkliftClip};

// Empty when the controller has none.
std::string FirstBusyClip(const AnimatorController& controller) {
  for (const AnimatorController::State& state : controller.states) {
    for (const AnimatorController::Motion& motion : state.motions) {
      if (motion.clip && std::ranges::count(kBusyClips, motion.clip->name))
        return motion.clip->name;
    }
  }
  return {};
}

}  // namespace

void ShieldCoat::Describe(Type<ShieldCoat>& type) {
  type.Field("UnderShield", &ShieldCoat::UnderShield)
      .Field("MaterialShield", &ShieldCoat::MaterialShield)
      .Field("SpeedOnOff", &ShieldCoat::SpeedOnOff)
      .Field("SpeedOffset", &ShieldCoat::SpeedOffset)
      .Field("ShieldShowTime", &ShieldCoat::ShieldShowTime);
}

// Does nothing until hitHumanField is set. Then the coat is attached, fades in to shieldA, is held
// for ShieldShowTime, fades out and is removed. SpeedOnOff is alpha per second: at 2, a coat with
// an alpha of 0.5 takes a quarter of a second to appear.
void ShieldCoat::Advance(float seconds) {
  if (!hitHumanField) return;
  if (!activ) Attach();
  const float goal = shieldColorUp ? shieldA : 0;
  shieldColor.a = math::MoveTowards(shieldColor.a, goal, SpeedOnOff * seconds);
  offset += SpeedOffset * seconds;
  Paint();
  // The exact comparison works because MoveTowards ends on the goal and does not pass it. The hold
  // time below therefore counts only at full strength.
  if (shieldColor.a != goal) return;

  if (shieldColorUp) {
    showDeltaTime += seconds;
    shieldColorUp = showDeltaTime <= ShieldShowTime;
  } else {
    Detach();
  }
}

void ShieldCoat::Attach() {
  // Works on a copy so that fading does not alter the shared asset. All renderers get the same
  // copy, so one Paint updates them all.
  worn = MaterialShield->Copy();
  for (const Ref<Renderer>& renderer : UnderShield) {
    std::vector<Asset<Material>> materials = renderer->sharedMaterials();
    materials.push_back(worn);
    renderer->SetSharedMaterials(std::move(materials));
  }
  shieldColor = worn->color();
  // The alpha set in the material becomes the goal of the fade, and the coat starts from zero.
  shieldA = std::exchange(shieldColor.a, 0);
  showDeltaTime = 0;
  activ = true;
}

void ShieldCoat::Detach() {
  for (const Ref<Renderer>& renderer : UnderShield) {
    std::vector<Asset<Material>> materials = renderer->sharedMaterials();
    // Removes the coat alone, so materials the renderers had before, or gained meanwhile, stay.
    std::erase(materials, worn);
    renderer->SetSharedMaterials(std::move(materials));
  }
  // Back to the starting state, so that the next raise attaches a new coat and fades in again.
  hitHumanField = activ = false;
  shieldColorUp = true;
}

void ShieldCoat::Paint() const {
  worn->SetColor(shieldColor);
  worn->SetTextureOffset(Material::kMainTexture, {offset.x, offset.y});
  // offset carries two scrolls: x and y for the main texture, z and w for the normal map.
  worn->SetTextureOffset("_NormalMap", {offset.z, offset.w});
}

void TargetExplodEffect::Describe(Type<TargetExplodEffect>& type) {
  using Self = TargetExplodEffect;
  type.Field("HitEffect", &Self::HitEffect)
      .Field("BreakEffect", &Self::BreakEffect)
      .Field("DeadEffect", &Self::DeadEffect)
      .Field("EffectZoffset", &Self::EffectZoffset)
      .Field("shield", &Self::shield)
      .Field("RootRigibody", &Self::RootRigibody)
      .Field("RagdollMgr", &Self::RagdollMgr)
      .Field("TargetMountGroup", &Self::TargetMountGroup)
      .Field("IsReborn", &Self::IsReborn)
      .Field("bodyUp", &Self::bodyUp)
      .Field("bodyDown", &Self::bodyDown)
      .Field("bodyLeft", &Self::bodyLeft)
      .Field("bodyRight", &Self::bodyRight)
      .Field("head", &Self::head)
      .Field("BeePos", &Self::BeePos)
      .Field("HappySounds", &Self::HappySounds)
      .Field("HitSound", &Self::HitSound)
      .Field("DeathSound", &Self::DeathSound)
      .Field("goKaleidoscope", &Self::goKaleidoscope)
      .Field("handheldObjPoint", &Self::handheldObjPoint)
      .Field("fireworksEffect", &Self::fireworksEffect)
      .Method("CongratulateHighAction", &Self::CongratulateHighAction);
}

void TargetExplodEffect::Start() {
  RagdollMgr->getsUp = IsReborn;
  RagdollMgr->onGetUp.Add(BindWeak(&TargetExplodEffect::GetUp));
}

// Chooses the clip by how the body lies: the side marker nearest to the head wins. If the head is
// 0.1 from bodyUp and 0.4 from bodyRight, "GetUpUp" plays. An absent marker counts as infinitely
// far, so with none set the right side is used.
void TargetExplodEffect::GetUp() {
  using Side = std::pair<Ref<SceneObject>, std::string_view>;
  // The right side comes first, so that it wins a tie.
  const std::array<Side, 4> sides = {{{bodyRight, "GetUpRight"},
                                      {bodyUp, "GetUpUp"},
                                      {bodyDown, "GetUpDown"},
                                      {bodyLeft, "GetUpLeft"}}};
  const Side& nearest = *std::ranges::min_element(sides, {}, [this](const Side& side) {
    return side.first ? Distance(side.first->position(), head->position()) : math::kInfinity;
  });
  GetAnimator()->CrossFade(nearest.second, 0);
}

Ref<Animator> TargetExplodEffect::GetAnimator() {
  // Looked up on first use and kept. Update tests anim directly, so no animation is stepped before
  // something has called this.
  if (!anim) anim = RagdollMgr->GetComponent<Animator>();
  return anim;
}

// An empty controller only stops StepAnimation, as Update needs overrideControl. A controller with
// one of the busy clips clears canMergeAnim, so hits and cheers no longer interrupt its movement.
// type must be a value of ObstacleAnimType.
void TargetExplodEffect::SetTargetOverrideAnim(const Asset<AnimatorController>& controller,
                                               int type) {
  overrideControl = controller;
  animType = static_cast<ObstacleAnimType>(type);
  if (!controller) return;
  GetAnimator()->SetController(controller);
  const std::string busy = FirstBusyClip(*controller);
  if (!busy.empty()) canMergeAnim = false;
  if (busy == kForkliftClip) IsForkTruck = true;
}

bool TargetExplodEffect::PauseAnimation(float factor) {
  // Scales the current speed, sign included, so a ping-pong on its way back keeps its direction:
  // -1 with a factor of 0.5 gives -0.5. A factor of 0 pauses and 1 restores.
  GetAnimator()->SetFloat(kSpeed, originAnimSpeed * factor);
  return false;
}

bool TargetExplodEffect::IsAnimPause() { return GetAnimator()->GetFloat(kSpeed) == 0; }

void TargetExplodEffect::Update() {
  shield.Advance(Time::delta());
  if (anim && overrideControl) StepAnimation();
}

// A reaction passes through three stages: its clip plays to the end, a blend of AnimMergeDuration
// seconds leads to the idle action, and then the state becomes idle and RepeatIdleAction takes
// over. The state none is left alone.
void TargetExplodEffect::StepAnimation() {
  if (IsAnimMerge) {
    AnimMergeDeltaTime += Time::delta();
    IsAnimMerge = AnimMergeDeltaTime <= AnimMergeDuration;
    if (!IsAnimMerge) state = ObstacleAnimState::idle;
  } else if (state == ObstacleAnimState::idle) {
    RepeatIdleAction(*anim);
  } else if (state != ObstacleAnimState::none) {
    const StateInfo current = anim->currentState();
    // While the idle action is still current, the trigger has not taken effect yet. Below 1 the
    // clip has not finished its first pass, and during a transition a new fade would cut in.
    if (current.IsName(kIdleAction) || current.normalizedTime < 1 || anim->inTransition()) return;
    anim->CrossFade(kIdleAction, AnimMergeDuration);
    // Undoes the swap of objects that the high cheer made.
    OnChangeIdleState(true);
    AnimMergeDeltaTime = 0;
    IsAnimMerge = true;
  }
}

// PingPong turns round at the ends. Going forwards, a time of 1.02 flips the speed to negative and
// restarts from 1; going back, a time below 0 flips it again and restarts from 0. Loop starts the
// idle action over, or fades to it from a finished cheer or miss.
void TargetExplodEffect::RepeatIdleAction(Animator& animator) {
  const StateInfo current = animator.currentState();
  const bool idling = current.IsName(kIdleAction);
  if (animType == ObstacleAnimType::PingPong && idling) {
    const bool forwards = originAnimSpeed > 0;
    if (forwards ? current.normalizedTime <= 1 : current.normalizedTime >= 0) return;
    // The flipped sign is stored too, so that PauseAnimation later resumes in the right direction.
    originAnimSpeed = -originAnimSpeed;
    animator.SetFloat(kSpeed, originAnimSpeed);
    animator.Play(kIdleAction, forwards ? 1 : 0);
  } else if (animType == ObstacleAnimType::Loop && current.normalizedTime >= 1) {
    if (idling) {
      animator.Play(kIdleAction, 0);
      // Advancing by zero applies the first pose at once, so the end pose is not held for another
      // frame.
      animator.Advance(0);
    } else if (Plays({MISSING_ACTION, CONGRATULATE_ACTION, HIGH_ACTION, LOW_ACTION})) {
      animator.CrossFade(kIdleAction, kQuickFade);
    }
  }
}

void TargetExplodEffect::OnChangeIdleState(bool idle) {
  if (goKaleidoscope) goKaleidoscope->SetActive(!idle);
  if (handheldObjPoint) handheldObjPoint->SetActive(idle);
}

void TargetExplodEffect::SetTrigger(const std::string& trigger) {
  // A trigger that was never consumed would stay set and fire later, so the previous one is
  // cleared first.
  GetAnimator()->ResetTrigger(std::exchange(preTriger, trigger));
  GetAnimator()->SetTrigger(trigger);
}

bool TargetExplodEffect::Plays(std::initializer_list<std::string_view> states) {
  const StateInfo current = GetAnimator()->currentState();
  return std::ranges::any_of(states, [&](std::string_view name) { return current.IsName(name); });
}

// Without a result nothing happens. A life of 1 shows BreakEffect, a higher one HitEffect, and at
// zero or below there is neither effect nor shield. The miss reaction and its sound do not depend
// on life, but are left out when a busy clip is playing its part.
float TargetExplodEffect::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                              Vec2 direction) {
  if (!sr) return 0;
  if (life > 0) {
    shield.Raise();
    ShowHitEffect(life == 1 ? BreakEffect : HitEffect, sr->hitRealPos);
  }
  if (canMergeAnim) {
    state = ObstacleAnimState::miss;
    SetTrigger("missTarget");
    Debris::Sound(HitSound);
  }
  return kReactionSeconds;
}

float TargetExplodEffect::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  if (!sr) return 0;
  Debris::Sound(DeathSound);
  ShowHitEffect(DeadEffect, sr->hitRealPos);
  // The constraints and the fruit are let go before the fall, so that neither holds the body up or
  // goes down with it.
  if (RootRigibody) RootRigibody->ReleaseConstraints();
  DropFruit();
  const auto bone = sr->hitCollider ? RagdollMgr->BoneOf(sr->hitCollider->object()) : std::nullopt;
  // A hit on something that is no bone pushes bone 0. The push runs along the hit normal with a
  // strength of 100.
  RagdollMgr->Fall(bone.value_or(0), sr->hitNormal * kFallForce);
  IsDead = true;
  return kReactionSeconds;
}

void TargetExplodEffect::ShowHitEffect(const Ref<SceneObject>& effect, Vec3 point) {
  Debris::ShowEffectOnce(effect, point + Vec3::Back() * EffectZoffset, object());
}

void TargetExplodEffect::DropFruit() {
  for (const Ref<SceneObject>& mount : TargetMountGroup) {
    for (const Ref<SceneObject>& carried : mount->children()) {
      const auto fruit = carried->ComponentInChildren<ExplodingFruit>();
      if (!fruit) break;
      // Detached first, so that the falling fruit moves on its own and not with the ragdoll.
      carried->SetParent({});
      fruit->FallDown();
    }
  }
}

// False when the figure is busy, dead or attacked by bees, and then nothing has changed.
// CongratulateHighAction uses the answer to swap objects only for a cheer that really began.
bool TargetExplodEffect::Cheer(ObstacleAnimState cheer, const std::string& trigger) {
  if (!canMergeAnim || IsDead || IsAttackedByBee) return false;
  state = cheer;
  SetTrigger(trigger);
  Debris::SoundOneOf(HappySounds);
  return true;
}

// The cheers are ranked low, congratulate, high. Each is skipped while one of its own rank or
// above plays, so a clap never cuts off a congratulation, but a high cheer can replace either.
float TargetExplodEffect::CongratulateClapAction() {
  if (!Plays({HIGH_ACTION, CONGRATULATE_ACTION, LOW_ACTION})) Cheer(ObstacleAnimState::low, "low");
  return 0;
}

float TargetExplodEffect::CongratulateAction() {
  if (!Plays({HIGH_ACTION, CONGRATULATE_ACTION}))
    Cheer(ObstacleAnimState::congraute, "congratulate");
  return 0;
}

float TargetExplodEffect::CongratulateHighAction() {
  if (!Plays({HIGH_ACTION}) && Cheer(ObstacleAnimState::high, "high")) OnChangeIdleState(false);
  return 0;
}

void TargetExplodEffect::BeeAction() {
  // With none, StepAnimation does not fade back to idle when the bee clip ends.
  state = ObstacleAnimState::none;
  SetTrigger("bee");
}

void TargetExplodEffect::PlayFireworksEffects() {
  if (!fireworksEffect || !goKaleidoscope) return;
  // The copy gets no parent, so it stays where the kaleidoscope was at this moment and is removed
  // after four seconds.
  Destroy(Instantiate(fireworksEffect, goKaleidoscope->position(), goKaleidoscope->rotation()),
          kFireworksSeconds);
}
