#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/prelude.h"

namespace engine {
class Renderer;
}

namespace pellam {

// A part of a target that can be hit. The score multiplies the damage: 1 for the body, more for a
// weak spot, and 0 for a trigger that only senses the shot.
struct TargetColliderEntity {
  static void Describe(Type<TargetColliderEntity>& type);

  Ref<Collider> collider;
  int score = 0;
};

// The designer's settings on a target's model, and the timer after which the target leaves.
class TargetController : public Component {
 public:
  enum class ObstacleType { None, Woman, Bee, OilDrum, CSObstacle, CSMonster, CSMonsterBullet };
  enum class TargetPromptType { None, CanAttack, ForbidAttack };

  static void Describe(Type<TargetController>& type);

  // 0 for a collider that is not listed.
  int GetScore(const Ref<Collider>& collider) const;
  bool Owns(const Ref<Collider>& collider) const;
  // The trigger in which a passing shot alarms the animal.
  Ref<Collider> GetJinJie();
  void ActiveCollider(bool activeFlag);
  void RemoveWeakSpots();

  void DestoryDelay(float sec, Action<> callback);
  // Rescales what is left of the movement, but not of the delay before it.
  void OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime);
  // For a pause. Letting go restarts the timer only if it was running.
  void HoldTimer(bool held);

  bool IsCrownTarget() const { return _isCrownTarget; }
  // Something that the player need not, or must not, shoot.
  bool isObstacle() const {
    return TcType != ObstacleType::None && TcType != ObstacleType::CSMonster;
  }
  // A room battle's monster, or one of its projectiles.
  bool isMonsterOrBullet() const {
    return TcType == ObstacleType::CSMonster || TcType == ObstacleType::CSMonsterBullet;
  }

  // The target leaves when its control animation ends.
  bool autoDestoryOnAnimEnd = false;
  Action<> OnAutoDestory;
  bool destoryTimerEnable = false;
  ObstacleType TcType = ObstacleType::None;
  bool CameraFollow = true;
  float DelayMatchedTime = 3;
  TargetPromptType promptType = TargetPromptType::None;
  // Where a boss's herd stands.
  std::vector<Ref<SceneObject>> followPoints;
  // The body comes first.
  std::vector<TargetColliderEntity> colliders;
  Ref<SceneObject> signPoint;
  Ref<Renderer> heart;

 private:
  void Start() override;
  void FixedUpdate() override;
  void Validate() const override;

  float _destoryCD = math::kMaxFloat;
  Action<> _customCallback;
  bool timerHeld = false;
  bool _isCrownTarget = false;
  Ref<Collider> s_jinjie;
};

}  // namespace pellam
