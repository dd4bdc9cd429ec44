/*
 * Components for trying out animations and ragdolls by hand. AnimationTest steps through the clips
 * of a character and its bow, AnimatorControllerTest writes chosen states to an animator, and
 * testGirl fires left and right in a timed rhythm. Test02 turns clicks on a creature's body into
 * hits or deaths, and TestRagdollCtrl switches two bodies between physics and a fixed pose. Each
 * works on the objects set in its fields or found on its own object, and most of their methods are
 * registered by name in Describe so that they can be called from outside.
 */
#include "game/devtools/animation_tests.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/app/tasks/game.h"
#include "game/creatures/animals/normal_behavior.h"

namespace devtools {
namespace {

// The clip at `index` of `names`, if there is one, played on `player`.
bool PlayAt(const Ref<Animation>& player, const std::vector<std::string>& names, int index) {
  // False tells the caller not to move its index on. An empty list ends here too, as no index is
  // below a size of 0.
  if (!player || index < 0 || index >= static_cast<int>(names.size())) return false;
  player->Play(names[index]);
  return true;
}

int Next(int index, const std::vector<std::string>& names) {
  // Wraps around: with three clips, 2 is followed by 0. The check for an empty list prevents a
  // division by zero.
  return names.empty() ? 0 : (index + 1) % static_cast<int>(names.size());
}

// Changes the player's own clips to loop while it collects their names, so a clip started later
// runs until another replaces it. Without a player the list is empty, and PlayAt then does
// nothing.
std::vector<std::string> LoopedClips(const Ref<Animation>& player) {
  std::vector<std::string> names;
  if (!player) return names;
  for (ClipState& clip : player->states()) {
    clip.wrap = WrapMode::Loop;
    names.push_back(clip.name);
  }
  return names;
}

}  // namespace

REGISTER_COMPONENT(AnimationTest);
REGISTER_COMPONENT(AnimatorControllerTest);
REGISTER_COMPONENT(Test02);
REGISTER_COMPONENT(TestRagdollCtrl);
REGISTER_COMPONENT(testGirl);

void AnimationTest::Describe(Type<AnimationTest>& type) {
  type.Extends<ImmediateView>()
      .Field("bow_anim", &AnimationTest::bow_anim)
      .Method("PlayAnimation", &AnimationTest::PlayAnimation)
      .Method("BowAnimation", &AnimationTest::BowAnimation)
      .Method("PlayAll", &AnimationTest::PlayAll);
}

void AnimationTest::Start() {
  // The character's player must sit on this same object, while the bow's is set as a field.
  anim = object()->GetComponent<Animation>();
  anim_names = LoopedClips(anim);
  bowanim_names = LoopedClips(bow_anim);
}

void AnimationTest::OnInterface(ImmediateUi& ui) {
  if (ui.Button({0, 0, 100, 100}, "Play Animation")) PlayAnimation();
  if (ui.Button({100, 0, 100, 100}, "Bow Animation")) BowAnimation();
  if (ui.Button({200, 0, 200, 200}, "Play All")) PlayAll();
}

void AnimationTest::PlayAnimation() {
  // The index names the clip to play next, so the first call plays clip 0 and the index moves on
  // only after a clip has been started.
  if (!PlayAt(anim, anim_names, mIndex)) return;
  mIndex = Next(mIndex, anim_names);
}

void AnimationTest::BowAnimation() {
  if (!PlayAt(bow_anim, bowanim_names, mBowIndex)) return;
  mBowIndex = Next(mBowIndex, bowanim_names);
}

// The bow keeps still where it has fewer clips than the character.
void AnimationTest::PlayAll() {
  // PlayAll has an index of its own, so the other two buttons do not shift the pairing of
  // character and bow. The character's list decides when it wraps: with five clips against the
  // bow's three, the bow gets no new clip at indexes 3 and 4.
  if (!PlayAt(anim, anim_names, mAllIndex)) return;
  PlayAt(bow_anim, bowanim_names, mAllIndex);
  mAllIndex = Next(mAllIndex, anim_names);
}

void AnimatorControllerTest::Describe(Type<AnimatorControllerTest>& type) {
  type.Field("moveSpeed", &AnimatorControllerTest::moveSpeed)
      .Field("hitHorizontal", &AnimatorControllerTest::hitHorizontal)
      .Field("hitVertical", &AnimatorControllerTest::hitVertical)
      .Field("state", &AnimatorControllerTest::state)
      .Field("childState", &AnimatorControllerTest::childState)
      .Field("animator", &AnimatorControllerTest::animator)
      .Method("ResetF", &AnimatorControllerTest::ResetF)
      .Method("Walk", &AnimatorControllerTest::Walk)
      .Method("Run", &AnimatorControllerTest::Run)
      .Method("Normal01", &AnimatorControllerTest::Normal01)
      .Method("Normal02", &AnimatorControllerTest::Normal02)
      .Method("Alert01", &AnimatorControllerTest::Alert01)
      .Method("Alert02", &AnimatorControllerTest::Alert02)
      .Method("Captured01", &AnimatorControllerTest::Captured01)
      .Method("Captured02", &AnimatorControllerTest::Captured02)
      .Method("Attack01", &AnimatorControllerTest::Attack01)
      .Method("Attack02", &AnimatorControllerTest::Attack02)
      .Method("Hit", &AnimatorControllerTest::Hit)
      .Method("Death01", &AnimatorControllerTest::Death01)
      .Method("Death02", &AnimatorControllerTest::Death02);
}

void AnimatorControllerTest::Start() {
  // The message says that no animator has been set. A missing one is reported at the start, as
  // SaveValue would otherwise pass over it silently.
  if (!animator) throw std::runtime_error("没有设置animator");
  SaveValue();
}

// Changes only the fields; the animator learns of them in SaveValue. The two hit directions are
// left alone, so they keep what was set from outside.
void AnimatorControllerTest::SetValue(float speed, AniState aniState, ChildState child) {
  moveSpeed = speed;
  state = aniState;
  childState = child;
}

void AnimatorControllerTest::SaveValue() {
  if (!animator) return;
  // The names must match the parameters of the animator's controller, and the states are sent as
  // the numbers of their enum values. Changing the order of those enums would therefore select
  // other animations.
  animator->SetFloat("MoveSpeed", moveSpeed);
  animator->SetFloat("HitHorizontal", hitHorizontal);
  animator->SetFloat("HitVertical", hitVertical);
  animator->SetInt("State", static_cast<int>(state));
  animator->SetInt("ChildState", static_cast<int>(childState));
}

void AnimatorControllerTest::Show(float speed, AniState aniState, ChildState child) {
  SetValue(speed, aniState, child);
  SaveValue();
}

// Goes to the neutral state at once and runs `then` after kResetSeconds, which gives the animator
// time to leave its former state.
void AnimatorControllerTest::ResetZhiXing(Action<> then) {
  Show(kNoMove, AniState::None, ChildState::None);
  pellam::Game::DelayedCall(std::move(then), kResetSeconds);
}

// For states that are to be entered from neutral instead of directly from the state shown before.
void AnimatorControllerTest::ShowLater(float speed, AniState aniState, ChildState child) {
  ResetZhiXing(Bind(&AnimatorControllerTest::Show, speed, aniState, child));
}

// These set the animator in one step, except for the second variants of Normal, Alert and
// Captured, which pass through the neutral state first. Walking and running differ from standing
// in their speed alone.
void AnimatorControllerTest::ResetF() { Show(kNoMove, AniState::None, ChildState::None); }
void AnimatorControllerTest::Walk() { Show(kWalkSpeed, AniState::None, ChildState::None); }
void AnimatorControllerTest::Run() { Show(kRunSpeed, AniState::None, ChildState::None); }
void AnimatorControllerTest::Normal01() { Show(kNoMove, AniState::Normal, ChildState::idle01); }
void AnimatorControllerTest::Normal02() {
  ShowLater(kNoMove, AniState::Normal, ChildState::idle02);
}
void AnimatorControllerTest::Alert01() { Show(kNoMove, AniState::Alert, ChildState::idle01); }
void AnimatorControllerTest::Alert02() { ShowLater(kNoMove, AniState::Alert, ChildState::idle02); }
void AnimatorControllerTest::Captured01() { Show(kNoMove, AniState::Captured, ChildState::idle01); }
void AnimatorControllerTest::Captured02() {
  ShowLater(kNoMove, AniState::Captured, ChildState::idle02);
}
void AnimatorControllerTest::Attack01() { Show(kNoMove, AniState::Attack, ChildState::idle01); }
void AnimatorControllerTest::Attack02() { Show(kNoMove, AniState::Attack, ChildState::idle02); }
void AnimatorControllerTest::Hit() { Show(kNoMove, AniState::Hit, ChildState::None); }
void AnimatorControllerTest::Death01() { Show(kNoMove, AniState::Death, ChildState::idle01); }
void AnimatorControllerTest::Death02() { Show(kNoMove, AniState::Death, ChildState::idle02); }

void testGirl::Describe(Type<testGirl>& type) {
  // The registered name "ShowReload" leads to StartReload, not to the task that is itself called
  // ShowReload.
  type.Field("mainAnim", &testGirl::mainAnim)
      .Field("leftAnim", &testGirl::leftAnim)
      .Field("rightAnim", &testGirl::rightAnim)
      .Field("step", &testGirl::step)
      .Method("ShowReload", &testGirl::StartReload);
}

void testGirl::Update() {
  constexpr int kStepsPerVolley = 3;
  animDeltatime += Time::delta();
  // A volley takes three steps: with a `step` of 0.5 the left shot comes 0.5 seconds after the
  // start, the right one after 1 second, and the next volley starts once more than 1.5 seconds
  // have passed.
  if (animDeltatime <= kStepsPerVolley * step) return;
  // The time beyond the limit is dropped, not carried over, so volleys start slightly later than
  // the exact rhythm.
  animDeltatime = 0;
  StartTask(ShowLeft());
  StartTask(ShowRight());
}

Task testGirl::ShowLeft() {
  co_await Seconds(step);
  // The player is checked after the wait, as it may have changed in the meantime.
  if (mainAnim) mainAnim->Play("leftFire", kLeftLayer);
}

Task testGirl::ShowRight() {
  co_await Seconds(2 * step);
  if (mainAnim) mainAnim->Play("rightFire", kRightLayer);
}

Task testGirl::ShowReload() {
  co_await Seconds(kReloadWait);
  if (mainAnim) mainAnim->Play("reload");
}

void Test02::Describe(Type<Test02>& type) {
  type.Field("normalBehavior", &Test02::normalBehavior)
      .Field("hit", &Test02::hit)
      .Field("alert", &Test02::alert)
      .Field("reset", &Test02::reset)
      .Method("Hit", &Test02::Hit)
      .Method("Alert", &Test02::Alert)
      .Method("ResetFunction", &Test02::ResetFunction);
}

void Test02::Start() {
  // Each button is optional, and one that is not set leaves its action without a click.
  if (hit) hit->onClick.Add(Bind(&Test02::Hit));
  if (alert) alert->onClick.Add(Bind(&Test02::Alert));
  if (reset) reset->onClick.Add(Bind(&Test02::ResetFunction));
  // Looked up once; if there is no main camera at this moment, Update ignores the clicks.
  s_mainCamera = Camera::main();
}

void Test02::Hit() {
  if (normalBehavior) normalBehavior->Hit();
}

void Test02::Alert() {
  if (normalBehavior) normalBehavior->Alert();
}

void Test02::Update() {
  // One click a frame, the second button's first.
  const bool secondary = Input::secondaryPressed();
  if (!secondary && !Input::pointerPressed()) return;
  if (!s_mainCamera || !normalBehavior) return;
  const Ray ray = s_mainCamera->ScreenRay(Input::pointerPosition());
  const Ref<BodyPart> part = FindBodyColliderScript(ray);
  if (!part) return;
  // The secondary button tests a death and the primary one a hit of fixed power, both pushing
  // along the ray from the camera.
  if (secondary) {
    normalBehavior->DeathTest02(part, ray.direction);
  } else {
    normalBehavior->RagdollManagerHit(part, ray.direction, kClickPower);
  }
}

// Goes through the colliders on the ray until one belongs to a body part. The part may sit on the
// collider's object or on its direct parent, but no higher. Null if none of them has one.
Ref<BodyPart> Test02::FindBodyColliderScript(const Ray& ray) {
  for (const RayHit& hit : Physics::RaycastAll(ray)) {
    SceneObject& owner = *hit.collider->object();
    Ref<BodyPart> part = owner.GetComponent<BodyPart>();
    if (!part && owner.parent()) part = owner.parent()->GetComponent<BodyPart>();
    if (!part) {
      // Says that the parent has no such component either. The search goes on, so an object
      // without a part does not block one that has it.
      Log::Error("{0}的父节点也没有BodyColliderScript组件", owner.name());
      continue;
    }
    // Logs which part was hit, although it is logged as an error.
    Log::Error("mingzhong:{0}", part->object()->name());
    return part;
  }
  return nullptr;
}

void Test02::ResetFunction() {
  if (!normalBehavior) return;
  // Physics is let go first, as the bones would otherwise be moved by it and by the animator.
  if (normalBehavior->ragdollManagerGen) normalBehavior->OpenRigibody(false);
  if (const Ref<NormalAnimatorController>& driver = normalBehavior->animatorController) {
    // The animator is switched on before Idle is asked for, so that the idle state finds it
    // running.
    if (driver->animator) driver->animator->SetEnabled(true);
    driver->Idle();
  }
  // Runs the creature's start once more, after its body and animator are back in their ordinary
  // state.
  normalBehavior->Start();
}

void TestRagdollCtrl::Describe(Type<TestRagdollCtrl>& type) {
  type.Field("father", &TestRagdollCtrl::father)
      .Field("son", &TestRagdollCtrl::son)
      .Method("SatrtRagdoll", &TestRagdollCtrl::SatrtRagdoll)
      .Method("FatherRagdoll", &TestRagdollCtrl::FatherRagdoll)
      .Method("SonRagdoll", &TestRagdollCtrl::SonRagdoll)
      .Method("Reset", &TestRagdollCtrl::Reset);
}

void TestRagdollCtrl::OnCreate() {
  if (father) {
    // The poses are noted on creation, before a ragdoll can move the bodies, and Reset returns to
    // them.
    originPos = father->object()->position();
    originRotation = father->object()->rotation();
  }
  if (son) {
    originPosSon = son->object()->position();
    originRotationSon = son->object()->rotation();
  }
}

// Either physics moves the body, with gravity, or it is kinematic and stays where it is put. Both
// flags change together, so a body is not left floating or half controlled.
void TestRagdollCtrl::Drive(const Ref<RigidBody>& body, bool physics) {
  if (!body) return;
  body->kinematic = !physics;
  body->useGravity = physics;
}

void TestRagdollCtrl::Toggle(const Ref<RigidBody>& body) {
  // A kinematic body is one without physics, so its flag is just the new value: true switches
  // physics on, false switches it off.
  if (body) Drive(body, body->kinematic);
}

void TestRagdollCtrl::SatrtRagdoll() {
  // The flag is shared by both bodies and is not touched by Toggle. If one body was toggled alone,
  // this call still brings both to the same state.
  start = !start;
  Drive(father, start);
  Drive(son, start);
}

void TestRagdollCtrl::Reset() {
  // Clearing the flag makes the next SatrtRagdoll switch physics on again.
  start = false;
  Drive(father, false);
  Drive(son, false);
  if (father) {
    // Placed only after physics has been switched off, so that gravity does not pull the bodies
    // away from their poses.
    father->object()->SetPosition(originPos);
    father->object()->SetRotation(originRotation);
  }
  if (son) {
    son->object()->SetPosition(originPosSon);
    son->object()->SetRotation(originRotationSon);
  }
}

}  // namespace devtools
