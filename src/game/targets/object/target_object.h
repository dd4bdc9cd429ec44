#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "game/app/global.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/shoot_data.h"
#include "game/data/tables/records/target_records.h"
#include "game/data/tables/table.h"
#include "game/targets/animation_player.h"
#include "game/targets/manager/level_roster.h"
#include "game/targets/object/monster_traits.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_data.h"
#include "game/targets/object/target_pools.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine
class AnimalFollowerController;
class AnimalLeaderController;
class ArrowObject;
class BlastingPromptCtrl;
class BuffManager;
class LifeBar;
class NormalBehavior;
class Referee;
class ShieldBar;
class TargetManager;
class TargetRendererChange;

// The flags of a target row's Attrib. Some rules ask for one value exactly, and others for a bit.
enum class TargetAttribs {
  ExistAlways = 0,
  ExistByRound = 1,
  DeadNextRound = 2,
  IsPenetrative = 4,
  RebornNextRound = 8,
  Limit_Distance_1 = 16,
  Limit_Distance_2 = 32,
  Limit_Distance_3 = 48,
  ShowRandomOne = 64,
  AutoPlay = 128,
};

namespace TargetAttriExt {
constexpr bool check(TargetAttribs flag, TargetAttribs test) {
  return (static_cast<int>(flag) & static_cast<int>(test)) == static_cast<int>(test);
}
}  // namespace TargetAttriExt

// What follows a target's death: the values of a row's DieRule.
struct DieRules {
  static constexpr int kNothing = 0;
  // The row ReID is built with this one.
  static constexpr int kLinked = 1;
  // The same, and it takes over when this one is found dead.
  static constexpr int kHandOver = 2;
  // The dead target holds its round open until the round is shown again.
  static constexpr int kRemove = 4;

  static constexpr bool Chains(int rule) { return rule == kLinked || rule == kHandOver; }
};

// Where and how strong a target is built.
struct TargetPlacement {
  static constexpr int kNoRoute = RouteDealer::kNoRoute;

  Ref<TargetObject> father;
  // The node that carries it; none for the battle's target root.
  Ref<SceneObject> parent;
  int round = 0;
  int routeID = kNoRoute;
  float hpCoefficient = 1;
  // Life bars and labels face this point.
  Vec3 userPosition;
  bool isFollower = false;
};

// One thing to shoot at: the link between a table row and its model, with its life and its state.
// The target manager owns it; the model belongs to the scene.
class TargetObject : public Object {
 public:
  using ObstacleType = pellam::TargetController::ObstacleType;
  using HitType = ::HitType;

  static constexpr char targetPath[] = "Prefabs/Targets/{0}";
  static constexpr float radius = 1.8f;

  // A row whose model is missing or unfit is logged and gives none.
  static Owned<TargetObject> GetTarget(Row<pellam::TargetDataDefine> targetCfg,
                                       const Ref<TargetManager>& targetMgr,
                                       const TargetPlacement& placement);
  // The length of a clip of Prefabs/AnimationClips; 0 when there is none.
  static float GetAnimDuration(std::string_view animName);

  TargetObject();

  // What it is.
  // Differs for every model; 0 without one.
  int ID() const { return m_objShape ? instanceId : 0; }
  TargetAttribs viewAttribute() const { return static_cast<TargetAttribs>(m_targetData->Attrib); }
  bool Has(TargetAttribs attribute) const {
    return TargetAttriExt::check(viewAttribute(), attribute);
  }
  // False without a controller.
  bool Is(ObstacleType kind) const { return targetCtrl && targetCtrl->TcType == kind; }
  bool isObstacle() const { return targetCtrl && targetCtrl->isObstacle(); }
  bool isBoss() const;
  // In the player's language; empty for a row that names none.
  std::string displayName() const;
  bool hasDistanceLimit() const { return distanceLimist() != TrackDis_Status::None; }
  TrackDis_Status distanceLimist() const;
  bool IsActivated() const { return !IsDead && (m_life > 0 || m_isImmortal); }
  std::string Tag() const { return m_trans->tag(); }
  EnvMaterials material() const;
  bool hasNextObj() const;
  bool hasNextObjCreateImmediately() const;
  bool IsStopArrowMoving() const;
  bool theSpecDistance(std::string_view markable) const;
  bool IsRollDroid() const;

  Ref<Referee> mediator() const;
  Ref<TargetManager> GetTargetMgr() const { return mTargetMgr; }
  Ref<TargetRendererChange> customerRenderer() const;

  // Colliders.
  // The controller's first entry; an empty one without any.
  pellam::TargetColliderEntity body() const;
  void ReexaminationCollider();
  void ActivateCollider(bool enable);
  bool FindCollider(const Ref<Collider>& collider) const;
  // The ring of a board; -1 for any other collider.
  int getScoreIndex(const Ref<Collider>& collider) const;

  // Nodes and placement.
  // The centre when there is no such node.
  Ref<SceneObject> FindNode(std::string_view child_name) const;
  void FindArrowRoot(std::string_view root_name);
  void SetPos(Vec3 pos, bool world);
  void SetScale(Vec3 scale) { m_trans->SetLocalScale(scale); }
  void SetRotation(Vec3 rotate) { m_trans->SetLocalEuler(rotate); }
  Vec3 getWorldPos() const { return m_trans->position(); }
  void ChangeToFollower(Vec3 bornPos);

  // Life and buffs.
  int Life() const { return m_life; }
  void SetLife(int life) { m_life = life; }
  void AddLife(int val) { m_life = math::Clamp(m_life + val, 0, MaxLife); }
  void IncreaseDodge() { monster.IncreaseDodge(); }
  void ResetDodge() { monster.ResetDodge(); }
  void AddDodge(float val) { monster.AddDodge(val); }
  void ReduceDodge(float val) { monster.ReduceDodge(val); }
  void AddBaseDamage(float val) { monster.AddBaseDamage(val); }
  void ReduceBaseDamage(float val) { monster.ReduceBaseDamage(val); }
  void AddMoveSpeed(float val) { monster.AddMoveSpeed(val); }
  void ReduceMoveSpeed(float val) { monster.ReduceMoveSpeed(val); }

  // Rounds.
  void Activate();
  // Shows it at rest, while another of its kind is in play.
  void Wait();
  void Play();
  void Pause();
  void Reborn();
  // A bird that has landed counts as dead.
  void SetDeadForBird(bool flag) { IsDead = flag; }
  // Hides the model. With `remove`, the target also leaves the manager's lists.
  void DestroyTarget(bool remove);
  void RemoveMessenger();
  void ClearAll();

  // Hits.
  // The player's damage for one hit. It notes in `data` whether the hit is critical.
  static int GetAttackDamage(const ShootDataPtr& data);
  // Applies one hit, the `seqence`-th of its shot. After a kill, the record's score is the target's
  // value.
  void MultiOnCollider(ShootDataPtr data, ShootResultPtr sr, int seqence, int attackValue,
                       HitType hitType, bool buffhit);
  void HandleDamage(const ShootResultPtr& sr, int attackValue, HitType hitType);
  void Hit(int hitValue);
  // Spends the armed level item on this target.
  void CreateBuff(int attackValue);
  // A shot of one record, for a hit on this target that no weapon has fired.
  ShootDataPtr MakeHit(int round, const Ref<Collider>& collider, Vec3 position, Vec3 normal,
                       int score);
  // Hits the body as hard as the player's weapon would. None without a controller.
  ShootResultPtr Killed(int index, int round, int damage);
  // One tick of damage over time. None without a controller.
  ShootResultPtr BuffKilled(int index, int round, int damage);
  void KilledWithRadius(int round, int damage, float killRadius);
  void KilledWithRectangle(int round, int damage, const std::vector<Vec3>& rectangleList);
  // An oil drum's blast, which leaves all that it reaches with one life.
  void BoomAllTarget(int round);
  // A blast from that target, which kills all that nothing shields.
  void CheckSpreadTarget(int targetID, int round);
  // The colliders behind `start`, as seen from `origin`.
  static std::vector<Ref<Collider>> CheckBlockTarget(const TargetObject& origin,
                                                     const TargetObject& start);
  bool CanDestroy() const;
  static Vec3 GetRandomHitPos(Vec3 pos);
  void DropDownRigibody();

  // Animation. PlayAnimation answers the length of what has started.
  float PlayAnimation(TargetObjAniState anim, Vec2 direction = Vec2::One(),
                      const ShootResultPtr& sr = {}, const ShootDataPtr& data = {}, int life = 0);
  void StopAnimation();
  // Until the next Play.
  void PauseAnimation();
  void ChangeAnimationSpeed(float ratio);
  void ChangeDestoryDelay();
  // 0 pauses; any other factor resumes at that speed.
  void SetAniPauseOrStart(float pauseFacto);
  void PauseDelayTarget(bool isPause);
  std::string getCtrlAnimName() const;
  float GetAniLenth() const;

  // Effects.
  void playEffect(TargetEffStatus status, Vec3 pos, int scoreIdx, int sequnce);
  void attachArrow(const Ref<ArrowObject>& arrowObj, const Ref<Collider>& collider);
  void sparkleOnCollision(const Ref<ArrowObject>& arrow, int hitScoreIndex);
  // Blinks the node for a moment of real time.
  static Task spark(Ref<SceneObject> trans);
  void PlayFlashAni();

  // The last boss built.
  static inline Ref<TargetObject> bossTarget;

  Row<pellam::TargetDataDefine> m_targetData;
  Ref<TargetData> m_shape;
  // Both are the model.
  Ref<SceneObject> m_objShape;
  Ref<SceneObject> m_trans;
  Ref<SceneObject> m_transArrowRoot;
  // Where to aim, and where blasts and cameras look.
  Ref<SceneObject> transCenter;
  Ref<SceneObject> ModelCenter;
  Ref<SceneObject> nameShow;

  // Any of these but the behaviour and the buffs may be absent.
  Ref<NormalBehavior> normalBehavior;
  Ref<BuffManager> BuffMgr;
  Ref<AnimationPlayer> aniPlayer;
  Ref<pellam::TargetController> targetCtrl;
  Ref<AnimalFollowerController> follower;
  Ref<AnimalLeaderController> leader;
  Ref<Animator> animator;
  Ref<LifeBar> hpManger;
  Ref<ShieldBar> roleHaemalStrandCtrl;
  Ref<BlastingPromptCtrl> blastTipCtrl;

  Ref<TargetObject> FatherObj;
  Ref<TargetObject> nextTarObj;
  Ref<TargetObject> prevTarObj;

  int MaxLife = 0;
  bool m_isImmortal = false;
  bool IsDead = false;
  // The next activation starts with the idle animation.
  bool IsWait = true;
  bool HoneyAttackDead = false;
  bool BossFollower = false;
  // It scores, and is no prop or decoy.
  bool isRealTarget = false;
  // It shields what lies behind it from blasts.
  bool IsBlockExplod = false;
  bool isDistanceMark = false;
  float animSpeedRatio = 1;

  // A room battle's monster; other targets leave it at rest.
  MonsterTraits monster;

  TargetAudioPool audioPool;
  TargetFx fxPool;

 private:
  // target_object_build.cpp
  void InitInfo(const Ref<SceneObject>& go, const TargetPlacement& placement);
  void InitBehaviour(int routeID);
  void JoinHerd();
  void InitData();
  void InitBoard();
  void InitPlayer(const std::string& animatorName, int animType);
  void InitBirdInfo();
  void InitClips();
  void ShowBossName(Vec3 userPosition);
  Ref<Animation> findAnimationClip(const Ref<SceneObject>& node, const std::string& anim_name,
                                   const std::string& anim_aliasName) const;

  // target_object.cpp
  void ApplyRoundRule();
  void HandOverToNext();
  void StartMonster();
  void ArmAutoDestroy();
  void OnAutoDestroyDue();

  // target_object_hits.cpp
  void ReportHit(const ShootResult& sr) const;
  void Die(const ShootDataPtr& data, const ShootResultPtr& sr);
  ShootDataPtr MakeBodyHit(int round, int damage, std::optional<Vec3> position);
  void KillOthers(int round, int damage, const std::function<bool(Vec3)>& reaches);
  bool TakeBlast(Vec3 origin, Vec3 toward, int round, int sequence, int score);
  Task delayInactive(float t, Ref<SceneObject> go);

  // target_object_animation.cpp
  // What follows the last "@" or "#" of a clip's file name.
  static std::string ClipNameOf(std::string_view fileName);
  void StartControlAnimation();
  void AniEventCtrlPlay();
  void ResumeAnimation();
  void HoldDelayedStart(bool held);
  void SetControlSpeed(float factor);
  float PlayOwnClip(TargetObjAniState anim);
  float PlayOwnClipNow(TargetObjAniState anim);
  bool pistolInUse() const;

  Ref<TargetManager> mTargetMgr;
  int instanceId = 0;
  int m_life = 0;
  // The round whose lists it leaves when it is removed.
  int mShootRound = 0;
  int hitTargetCount = 0;
  bool bWaitWhenHited = false;
  bool isDelayInactiving = false;
  std::unordered_map<Ref<Collider>, int> m_dicScoreColliders;

  Ref<Animation> m_aniEventCtrl;
  Ref<Animation> m_aniHitDeath;
  Tween m_ctrlDelayCall;
  bool animFirstPlay = true;
  bool animPlayed = false;
  bool animHeld = false;
  float originalDestroyTime = 0;
};
