#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/immediate.h"

class NormalBehavior;

// Components of the test scenes that try out models and their animations outside a level.
namespace devtools {

// Plays a character's clips and a bow's, one after another, from three buttons.
class AnimationTest : public ImmediateView {
 public:
  static void Describe(Type<AnimationTest>& type);

  // A button with nothing to play does nothing.
  void PlayAnimation();
  void BowAnimation();
  void PlayAll();

  Ref<Animation> anim;
  Ref<Animation> bow_anim;
  std::vector<std::string> anim_names;
  std::vector<std::string> bowanim_names;
  int mIndex = 0;
  int mBowIndex = 0;
  int mAllIndex = 0;

 private:
  void Start() override;
  void OnInterface(ImmediateUi& ui) override;
};

// Drives an animal's animator with the five parameters of the animal animator driver, a button
// for each of its states.
class AnimatorControllerTest : public Component {
 public:
  static void Describe(Type<AnimatorControllerTest>& type);

  enum class AniState { None, Normal, Alert, Captured, Move, Attack, Hit, Death };
  enum class ChildState { None, idle01, idle02 };

  static constexpr float kNoMove = -1;
  static constexpr float kWalkSpeed = 0.0001f;
  static constexpr float kRunSpeed = 1;
  static constexpr float kResetSeconds = 0.03f;

  void ResetF();
  void Walk();
  void Run();
  void Normal01();
  void Normal02();
  void Alert01();
  void Alert02();
  void Captured01();
  void Captured02();
  void Attack01();
  void Attack02();
  void Hit();
  void Death01();
  void Death02();

  void SetValue(float speed, AniState aniState, ChildState child);
  void SaveValue();
  // Writes the parameters of no state, and runs `then` a moment later.
  void ResetZhiXing(Action<> then);

  float moveSpeed = 0;
  float hitHorizontal = 0;
  float hitVertical = 0;
  AniState state = AniState::None;
  ChildState childState = ChildState::None;
  Ref<Animator> animator;

 private:
  void Start() override;
  void Show(float speed, AniState aniState, ChildState child);
  void ShowLater(float speed, AniState aniState, ChildState child);
};

// Fires a two-handed volley every three steps: the left hand a step into it and the right hand
// two, each on an animator layer of its own.
class testGirl : public Component {
 public:
  static void Describe(Type<testGirl>& type);

  static constexpr int kLeftLayer = 1;
  static constexpr int kRightLayer = 2;
  static constexpr float kReloadWait = 1.1f;

  Task ShowLeft();
  Task ShowRight();
  Task ShowReload();
  void StartReload() { StartTask(ShowReload()); }

  Ref<Animator> mainAnim;
  Ref<Animator> leftAnim;
  Ref<Animator> rightAnim;
  float step = 0.1f;
  float animDeltatime = 0;

 private:
  void Update() override;
};

// Puts an animal's behaviour through its hits: buttons for the hit reaction, the alert and a reset,
// and clicks on its body that throw it into its ragdoll.
class Test02 : public Component {
 public:
  static void Describe(Type<Test02>& type);

  static constexpr float kClickPower = 20;

  // The first body part along the ray, if any.
  static Ref<BodyPart> FindBodyColliderScript(const Ray& ray);
  void Hit();
  void Alert();
  // Hands the animal back to its animator and starts its behaviour anew.
  void ResetFunction();

  Ref<NormalBehavior> normalBehavior;
  Ref<Button> hit;
  Ref<Button> alert;
  Ref<Button> reset;

 private:
  void Start() override;
  void Update() override;

  Ref<Camera> s_mainCamera;
};

// Switches two rigid bodies, a father and a son, between kinematic and falling, and puts them
// back where they were made.
class TestRagdollCtrl : public Component {
 public:
  static void Describe(Type<TestRagdollCtrl>& type);

  void SatrtRagdoll();
  void FatherRagdoll() { Toggle(father); }
  void SonRagdoll() { Toggle(son); }
  void Reset();

  Ref<RigidBody> father;
  Ref<RigidBody> son;
  bool start = false;

 private:
  void OnCreate() override;
  static void Drive(const Ref<RigidBody>& body, bool physics);
  static void Toggle(const Ref<RigidBody>& body);

  Vec3 originPos;
  Quat originRotation;
  Vec3 originPosSon;
  Quat originRotationSon;
};

}  // namespace devtools
