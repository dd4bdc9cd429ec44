#pragma once

#include <deque>

#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/ragdoll.h"
#include "game/app/kit/step_control.h"
#include "game/creatures/animals/fall_effects.h"
#include "game/creatures/animals/normal_animator_controller.h"

class LandingSpotController;
class TargetObject;

// What a huntable animal does: it walks its route, stands alert, flees or charges, and falls. Every
// target's model carries one; those that do not walk carry a subclass.
class NormalBehavior : public Component {
 public:
  struct PointData {
    Vec3 position;
    // Whole seconds to stand there.
    int timeLength = 0;
  };

  struct MoveSpeedStruct {
    static void Describe(Type<MoveSpeedStruct>& type);
    // From 0 at m_minSpeed to 1 at m_maxSpeed; also the animator's blend.
    float aniMixing = 0;
  };

  struct EscPointData {
    explicit EscPointData(Vec3 position) : position(position) {}
    Vec3 position;
    Ref<NormalBehavior> useObject;
  };

  // The level's escape points, which the target manager lists.
  static inline std::vector<EscPointData> escPointDataArray;

  static void Describe(Type<NormalBehavior>& type);

  // The target calls these as it is built.
  virtual void SetRoute(int routeID);
  virtual void SetHitWeight(std::vector<NormalAnimatorController::StateData> behaviorArray);
  virtual void SetReturnWeight(int weight) { m_returnWeight = weight; }
  virtual void SetMoveMultiplier(float multiplier);
  virtual void BindingTargetObject(const Ref<TargetObject>& target) { targetObject = target; }

  void SetRoute(std::vector<PointData> route);
  const std::vector<PointData>& GetlujingArray() const { return s_lujingArray; }
  Vec3 GetLujingNextPoint() const;

  // Pausing one animal holds the step chains of all.
  void Pause();
  void Play();
  bool paused() const { return s_isPause; }

  // Each of these ends the step chain that was running. NewXunLu walks the route, and a run goes
  // where the behaviour type says.
  void NewXunLu();
  void NewRun();
  void Run();
  void Walk();
  void AlertAction();
  void StopNavWork();

  virtual void Alert();
  void NewAlertAction();
  void BossAlertAction();
  // Sets a boss's followers on the hunter, where they are able to attack.
  void InformBrother();
  virtual void EscapeBehavior();
  void ResetEscPointData();
  // The attack has reached the hunter.
  void HitEvent();
  void ScareAll();

  void Hit(float directionX = 1, float directionY = 1);
  void RagdollManagerHit(Vec3 position, Vec3 direction, float hitPower);
  // Without a part of its own ragdoll, the second bone is hit.
  void RagdollManagerHit(const Ref<BodyPart>& part, Vec3 direction, float hitPower);
  // A hook for the test scenes: it only stops the walk.
  void DeathTest02(const Ref<BodyPart>& part, Vec3 direction);
  void RagdollManagerDeath(Vec3 position, Vec3 direction, float pointPower, float globalPower,
                           Action<> deathCall);
  void CancelRagdollHit();
  void OpenRigibody(bool open);
  float GetRagdollMass() const;
  bool IsLieDown() const;
  bool IsBoss() const;
  bool IsDead() const;

  void PlayAudio(const Asset<AudioClip>& clip);
  void StopAudio();
  // The reach of its attack, in the world.
  float GetOffset() const;
  Ref<LandingSpotController> GetLandingSpotCtrl();

  Ref<TargetObject> targetObject;
  Ref<NormalAnimatorController> animatorController;
  Ref<Ragdoll> ragdollManagerGen;
  Ref<NavAgent> navMeshAgent;
  // Where the life bar hangs, at other times and during the attack.
  Ref<SceneObject> hpRoot;
  Ref<SceneObject> hpRootAttack;
  // The route point that it walks to.
  int m_index = 0;
  Vec3 s_assignPoint;
  // Known only on the two higher device tiers.
  CollisionFunctionScript::OnRegion onRegion = CollisionFunctionScript::OnRegion::None;
  bool beginRagdollHit = false;
  bool startSink = false;

  // Runs when the behaviour starts, and again when a test scene puts the animal back on its feet.
  void Start() override;

 protected:
  virtual void PauseAction();
  virtual void PlayAction();

 private:
  class AnimalStep;
  class TimerStep;
  class MoveToPoint01;
  class MoveToPoint02;
  class MoveToPoint03;
  class Run01;
  class Run03;

  void OnCreate() override;
  void Update() override;
  void OnDisable() override { CancelRagdollHit(); }
  void OnDestroy() override;

  void TakeStartPosition();
  void GatherHerd();
  void RandomDelay();
  template <class... Steps>
  void StartChain(Owned<Steps>... steps);
  bool CanWork();
  void SetSpeed(float blend);
  void SetOff();
  bool Arrive();
  int LeaveRoutePoint();

  void BeginRouteLeg();
  void BeginRun(float blend);
  bool PlanEscape();
  Vec3 AttackPoint() const;
  void EndRun();
  void EndEscapeLeg();
  void ReturnToRoute();
  void LeaveLevel();

  void RagdollManagerInitialize();
  void FlinchBone(int bone, Vec3 force);
  void EndRagdollHit();
  void EndRagdollTime();
  void LockLyingLegs();

  std::vector<PointData> s_lujingArray;
  int m_returnWeight = 0;
  float m_alertTime = 3;
  float m_delayMaxTime = 1;
  MoveSpeedStruct m_walk{0.001f};
  MoveSpeedStruct m_run{1};
  float m_minSpeed = 1;
  float m_maxSpeed = 1;
  Vec3 m_attackPointOffset{0, 0, 11};
  Ref<AudioSource> m_audioSource;
  Ref<LandingSpotController> landSpotCtrl;

  Ref<Tarsk::WorkControl::StepControllClass> s_stepControllClass;
  bool s_isMove = false;
  bool IsWalkMove = false;
  float s_stoppingDistance = 0;
  std::deque<Vec3> escapePointQueue;
  bool s_isreturn = false;

  bool s_isPause = false;
  bool s_isCachePos = false;
  Vec3 s_navTargetPos;
  Vec3 s_navVelocity;
  float s_cacheAnimatorSpeed = 1;

  bool m_Initialized = false;
  TaskHandle hitCor;
  Action<> s_deathCall;
};
