#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/battle/state/shoot_data.h"
#include "game/shooting/effects/arrow_effect_manager.h"

namespace engine {
class Animation;
class RigidBody;
}  // namespace engine
namespace pellam {
class BulletController;
}
class ArrowScar;
class LocalMoveCamera;
class ShadowProjector;
struct ArrowCfg;

// A projectile. It flies a shot that is already decided, hands each hit to its target on time, and
// then sticks, bounces or goes back into the bow.
class ArrowObject : public Component {
 public:
  static constexpr Vec3 DISPLAY_ROT{0, 0, 0};

  // Finds the nodes of its model, which is a child of this object.
  void Assemble(const Ref<SceneObject>& model, const ArrowCfg& cfg);

  void Shoot(const ShootDataPtr& data, const Ref<TargetManager>& targetMgr,
             const Ref<LocalMoveCamera>& cam);
  // Sticks into the target that stopped the shot.
  void PlayHitAnimation(const ShootData& data);
  // If it flew free, it goes back to where it was shot from, hidden.
  void ResetParent();
  void stopArrowEffect(ArrowState state);

  // The spin of a bare arrow; one that carries a bullet does not.
  void PlayArrowFlight();
  void StopArrowRotate();
  void ReadyOnAnimation();

  // Holds the pose while the weapon kicks.
  void keepTrans();
  void restoreTrans();

  float CurrArrowLength() const { return m_fLength; }
  Vec3 getHeadDiffPosFromCenter() const;
  Vec3 getHeadTailDiffPosFromCenter() const;
  static ShootResultPtr getNextHitTarget(int index, const ShootData& data);

  Ref<SceneObject> m_transHeader;
  Ref<SceneObject> m_transHeaderTail;
  Ref<SceneObject> m_objShape;
  Ref<SceneObject> arrowTail;
  // The target that the shot ends on, and the point on it.
  Ref<TargetObject> final_to;
  Vec3 targetPos;
  Ref<ArrowScar> scar;
  Ref<ShadowProjector> shadowTarget;
  Ref<ArrowEffectManager> arrowFx;
  Ref<pellam::BulletController> bullet;
  // Cleared when it is about to be destroyed with the bow.
  bool bRef = true;

 private:
  void SetArrowGo(const Ref<Collider>& col);
  void Dress(const ShootData& data);
  Task coUpdateBezierMove(ShootDataPtr data, Ref<TargetObject> target,
                          Ref<TargetManager> targetMgr);
  void Replay(const ShootDataPtr& data, int index, const Ref<TargetManager>& targetMgr);
  void Land(const ShootDataPtr& data, Vec3 endPos, const Ref<TargetManager>& targetMgr);
  void tryPhysicalCollision(EnvMaterials hitted, HitObjectType objType, bool hitRealTarget,
                            Vec3 endPos);

  float m_fLength = 0;
  Ref<SceneObject> m_parent;
  Ref<Animation> m_aniShape;
  Ref<RigidBody> m_rigid;
  Ref<Collider> m_mcollider;
  std::vector<Ref<SceneObject>> colliderEffect;
  Ref<LocalMoveCamera> mCam;
  Vec3 bPos;
  Quat bRotation;
};
