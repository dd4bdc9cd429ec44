#pragma once

#include "engine/messaging/event_bus.h"

#include <vector>

#include "engine/prelude.h"
#include "game/data/local/battle_parameters.h"

namespace engine {
class Camera;
}
class PlayerInfo;
class TargetManager;
class TargetObject;

class AimController;
inline constexpr EventName<Ref<AimController>> kBattleEnter{"BATTLE_ENTER"};
// Turns the weapon with the finger. The touch is a joystick: its offset from where it came down is
// a rate of turn. The machine gun follows the finger's movement instead, and kicks. At the edge of
// the weapon's free range the body turns with it.
class AimController : public Component {
 public:
  enum class State { BEGIN_TOUCH, END_TOUCH };

  // The target whose centre lies nearest the line of sight.
  struct TargetPlan_Projection {
    float min_distance = math::kInfinity;
    Ref<TargetObject> nearTarObj;
  };

  static constexpr float JoystickSensitivity_no_sniper = 0.04f;
  static constexpr float JoystickSensitivity_sniper_max = 0.03f;
  static constexpr float JoystickSensitivity_sniper_min = 0.02f;
  // Degrees a frame for each pixel, at a sensitivity of 1.
  static constexpr float kDegreesPerPixel = 0.05f;

  static void Describe(Type<AimController>& type);

  // The first two pairs are the weapon's free pitch and yaw; the lists are the body's.
  void Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot,
            Ref<PlayerInfo> player, const std::vector<float>& bodyYaw,
            const std::vector<float>& bodyPitch);

  State state() const { return m_state; }
  void BeginTouch();
  void EndTouch();
  void OnPull() { axisRevVelocity = {0.45f, 0.4f}; }
  void OnAim() { axisRevVelocity = {1, 1}; }

  void InitOffsetData(float offset_x, float offset_y, float offsetTime);
  void ShootWithRecoil();
  void ResetRecoilVelocity();

  // Look straight ahead again: at once, or over a fifth of a second.
  void OnReset();
  void OnLerpReset();
  void OnFingerCover(float angel_x, float angel_y, float dur);

  Vec3 GetPlayerCenter() const { return object()->position(); }
  TargetPlan_Projection findMiniProjection(bool cal);
  // The turn that would put the sights on that target.
  Vec3 autoAiming(const TargetPlan_Projection& projection) const;

  static inline float JoystickSensitivity = JoystickSensitivity_sniper_max;

  Ref<SceneObject> m_aimTrans;
  Ref<SceneObject> eye;
  Ref<SceneObject> scope;
  Ref<TargetManager> targetMgr;
  Callback<Hand()> curHandLike;

 private:
  void LateUpdate() override;
  void EaseBodyBack();
  void UpdateRecoil();
  void Drift();
  void Turn(Vec3 degrees);
  void CheckRotRange(Hand hand);
  void TurnBody(Vec3 angles);

  Ref<SceneObject> m_parentTrans;
  // Turns with the body without being its child.
  Ref<Camera> m_3dCamera;
  Ref<PlayerInfo> curPlayer;
  State m_state = State::END_TOUCH;
  Vec2 joystickCenterPos;
  Vec3 lastRotation;
  Vec3 velocity;
  Vec2 axisRevVelocity{0.5f, 0};
  // Lowest and highest angles: the weapon's, then the body's.
  Vec2 freePitch;
  Vec2 freeYaw;
  Vec2 m_ClampAngleX{-10, 10};
  Vec2 m_ClampAngleY{-20, 20};

  bool mIsRecoilUpdate = false;
  // The sideways jitter, and the rate of the upward kick.
  Vec2 mRecoilOffset{0.2f, 1};
  Vec3 mRecoilVelocity;
  // Half the recoil's time, and what is left of it, which is negative on the way back.
  float mRecoilOffsetTime = 0;
  float mRecoilOffsetDeltaTime = 0;

  bool lerpRest = false;
  Vec3 oldAngle;
  float resetUpdateTime = 0;
  TargetPlan_Projection nearest;
};
