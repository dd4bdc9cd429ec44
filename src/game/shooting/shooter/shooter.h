#pragma once

#include "engine/messaging/event_bus.h"

#include <optional>
#include <vector>

#include "engine/prelude.h"
#include "game/app/input/drag_processor.h"
#include "game/battle/state/player_info.h"
#include "game/shooting/effects/arrow_effect_manager.h"
#include "game/shooting/equipment/equip_prefab_loader.h"
#include "game/shooting/shooter/shoot_status.h"

namespace engine {
class Animator;
class Camera;
class Renderer;
}  // namespace engine
class AimController;
class ArmController;
class ArrowManager;
class ArrowObject;
class Bow;
class FieldManager;
class LocalMoveCamera;
class Referee;
class Reticle;
class ShotHost;
class ShotTracer;

inline constexpr EventName<> kReuseBullet{"REUSE_BULLET"};
inline constexpr EventName<ShootDataPtr> kShootGo{"SHOOT_GO"};
// The player's hands and eyes in a battle. It turns touches into drawing, aiming and firing, has
// each shot decided and launched, and gets ready again when the battle tells it to.
class Shooter : public Component {
 public:
  enum class Shoot_Status { Disable, Idle, Drawing, Aiming, Loosing };
  enum class Aiming_Status { None, Aim_Start, Aim_ZoomIn, Aim_End };
  enum class WeaponsDepotState { Enable, Disable };
  // The value is how far from the impact animals take fright.
  enum class HitType : uint16_t { None = 5, Animal = 10 };

  // Where an aiming ray ended.
  struct ShootResult_Raycast {
    bool hited = false;
    Vec3 result_nowind;
    Vec3 result_wind;
    std::string tag;
    int layer = 0;
    Vec3 startPos;
  };

  // Narrows the scope, and steadies the hand, while the crosshair rests on a target.
  struct SetCameraFieldData {
    // Negative time widens it again. Answers the field of view.
    float Update(float deltaTime);

    float startField = 0;
    float endField = 0;
    float needLookTime = 0;
    float s_timer = 0;
  };

  static constexpr char ScoreText[] = "Score {0}";
  static constexpr float s_needLookTime = 1;

  static void Describe(Type<Shooter>& type);

  // State.
  Shoot_Status Status() const { return _status; }
  void SetStatus(Shoot_Status status);
  Aiming_Status aimStatus() const { return _aimStatus; }
  void SetAimStatus(Aiming_Status status);
  WeaponsDepotState weaponsDepotState() const { return _weaponsDepotState; }
  void SetWeaponsDepotState(WeaponsDepotState state);
  // Everything is loaded and the entrance show is over.
  bool VisionOk() const { return Shoot_ResCls::check(loadStatus, Shoot_Res_Status::All_Done); }
  bool IsTouchScreenShoot() const;
  Ref<Camera> GetEyeCamera() const { return eyeCamera; }
  // The latest battle's, unless one has been set.
  Ref<TargetManager> targetMgr();
  void SetTargetMgr(Ref<TargetManager> targets) { _targetMgr = std::move(targets); }
  // From the scope's centre, along the line of sight.
  Ray sightLine() const;

  // Touches.
  void OnInput(Vec3 pos);
  void OnInputIng(Vec3 pos);
  MoveEndStatus OnInputEnd(Vec3 pos);
  void PressFireBtn(bool press);
  void UICancelAiming();
  void switchHand(Hand hand);

  // Between shots.
  void PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets);
  // Raises the shotgun again after a refill.
  void SetRedayState(Action<> OnRoundChange);
  void SetStatusAim();
  void SetStatusAimMachinegun();
  void SetStatusIdle() { SetStatus(Shoot_Status::Idle); }
  void AutoAim();
  // Whether the last projectile can be used again, because it did not stick anywhere.
  bool getNewOrResetArrow(bool hitted, EnvMaterials missTag, HitObjectType objType) const;
  void resetPreArrow();
  void getNewArrow();

  // Setting up. `done` runs when the entrance show is over.
  void SetPlayer(GameType gameType, Ref<PlayerInfo> player, Ref<FieldManager> fm,
                 Ref<ShotHost> view, Row<pellam::FieldShapeDataDefine> fieldShape, Action<> done);
  void Set_Load_Status(Shoot_Res_Status bits);
  void Clear_Load_Status(Shoot_Res_Status bits);
  void JumpFieldAttendAnim(Shoot_Res_Status bits);
  void CrosshairLoaded(Ref<SceneObject> crosshair);
  void InitCrosshairState();
  void OnChangeShotGun();
  void PlayBowAnimation(Bow_Anim state);
  // The owned weapon to take up when the one in hand runs dry.
  int GetTheBestWeapon();

  // Cameras.
  void SetPos(std::string_view fieldName, Row<pellam::FieldDataDefine> fieldCfg) {
    adjustCamera(fieldName, fieldCfg);
  }
  void adjustCamera(std::string_view fieldName, Row<pellam::FieldDataDefine> fieldCfg);
  void UpdateScopeCam();
  void InitScopeCam(int weaponId);
  void SetTransScope(Ref<SceneObject> scope) { m_transScopePos = std::move(scope); }

  // Aiming rays: the first bends with the wind; the second only counts a target.
  ShootResult_Raycast roughlyGetTarget(Vec3 fireStartPos, Vec3 dir) const;
  ShootResult_Raycast CheckHitTarget(const Ray& ray);
  // Where a rifle or shotgun shot along the line of sight would go now, and what it would hit.
  ShootDataPtr DecideShot();
  // Adds a fired shot to the player's record and hands it to the battle.
  void RecordShot(const ShootDataPtr& shot);

  void SetLookTargetObject(const Ref<TargetObject>& targetObject);
  void SetBossNameShow(bool active);
  // A point on the player for an enemy to aim at.
  Vec3 GetPlayerTargetPos() const;
  void playShootSound();
  void MoveToNextPos(const Action<>& OnComplete) { OnComplete(); }
  static float GetClipLength(const Ref<Animator>& animator, std::string_view clip);

  // Set by a kill, so that the next reset straightens the aim too.
  static inline bool isRestAimCtrl = false;

  Event<Shoot_Status> OnStatusChanged{this};
  Event<Aiming_Status> OnAimStatusChanged{this};
  Action<> OnShotgunIdle;
  Action<> OnShotgunAim;
  Action<Vec3> OnTouchStart;

  Ref<Camera> eyeCamera;
  Ref<Camera> gunCamera;
  Ref<Camera> scopeCam;
  Ref<Orv::Util::InputManager> input;
  Ref<AimController> aimCtrl;
  Ref<ArmController> armCtrl;
  Ref<LocalMoveCamera> camTrack;
  // The crosshair model in front of the eye, and a room battle's flat one.
  Ref<Reticle> crosshairCtrl;
  Ref<Reticle> crossHairMonitor;
  // The view that it plays in.
  Ref<ShotHost> baseView;
  // The same when it shows a level; empty in a room battle.
  Ref<ShotHost> levelHost() const;
  // The one who runs the battle; empty before the battle has set the shooter up.
  Ref<Referee> referee() const;
  Ref<PlayerInfo> mCurPlayer;
  Ref<ArrowManager> arrowManager;
  Owned<ArrowEffectManager> arrowFxMgr;

  bool bulletFlying = false;
  bool isStopShoot = false;
  bool isFillingBullet = false;
  // The shotgun is at the shoulder, where it stays between shots.
  bool isShootReady = false;
  bool checkCrossHair = false;

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  bool Holds(Global::WeaponType type) const {
    return mCurPlayer && mCurPlayer->weaponType() == type;
  }
  bool Holds(Constants::TemporaryWeaponType type) const {
    return mCurPlayer->tempWeaponType == type;
  }

  // shooter.cpp
  // There is no weapon in the middle of a swap.
  bool takesTouches() const { return VisionOk() && armCtrl && m_transScopePos; }
  bool touchOverUI() const;
  MoveEndStatus CancelDrawBowAnim();
  void AbandonDraw();
  void Loose();
  void HandLike(Hand hand);
  void ResetAvatarPose();
  void OnReset();
  void OnReady();
  void OnShootReady();
  void ResumeAfterRefill(Action<> OnRoundChange);

  // shooter_equipment.cpp
  void StartEntranceShow();
  void SetUpWeapon(GameType gameType);
  void LoadArm();
  void LoadBow();
  void LoadCrosshair();
  void LoadArrow(int totalArrows);
  void ArmLoaded(Ref<SceneObject> arm);
  void BowLoaded(Ref<SceneObject> bow);
  void ArrowLoaded(Ref<ArrowObject> arrow);
  void Nock(const Ref<SceneObject>& arrow) const;
  static void setSpecLayer(const Ref<SceneObject>& go, std::string_view layer_name);

  // shooter_aim.cpp
  void PlayDrawBowAnim(Vec3 startPos);
  void PlayDrawBowAnim_Machinegun(Vec3 startPos);
  void ShowGrenadeRange();
  void ScheduleZoom();
  Task DelaySetAiming(float delay);
  void ZoomInCamera(float durShootPrepare);
  // Tells the eye camera where the zoom takes it, as soon as that is known.
  void SayWhereEyeZoomsIn();
  Task CameraZoomIn(Ref<Camera> mCamera, float time);
  void BowPulled();
  void Aiming(Vec3 pos);
  void AimObject();
  Ref<TargetObject> FindLookTarget();
  void ShowWeakSpot(const Ref<TargetObject>& target);
  void EaseScopeTilt();

  // shooter_fire.cpp
  ShootResult_Raycast AimThroughPassable();
  ShootDataPtr NewShot(const ShootResult_Raycast& sr, float speed);
  ShotTracer NewTracer(const ShootDataPtr& data);
  Task Fire();
  void TriggerAlert(const ShootData& sdata, Vec3 position, HitType hitType, int round);
  void AlertBatch();
  void PostFire(ShootDataPtr data);
  Task BowShootAnim(ShootDataPtr data);
  void lookAtTarget(const Ref<ArrowObject>& arrow, const ShootDataPtr& data);
  static bool CheckDropTarget(const ShootData& shootData);
  bool CameraFollows(const ShootData& data) const;
  void Launch(const Ref<ArrowObject>& arrow, const ShootDataPtr& data);
  bool CheckBulletCount();

  // shooter_items.cpp
  Task WalkOverFrames(ShootDataPtr data);
  Vec3 PistolPreTargetRaycast() const;
  std::vector<ShootDataPtr> AimPistol(Vec3 fireStartPos);
  Task PistolFire(Vec3 fireStartPos);
  void HandOverPistolShots();
  void PistolPostFire();
  Task PistolBowShootAnim();
  void ArrowLoadedSuccess(Ref<ArrowObject> arrow);
  void GrenadeFire();

  // shooter_machinegun.cpp
  void MachinegunDragFire();
  void UpdateAutomaticFire();
  void CheckCrossHairFire();
  bool burstHasRoom() const;
  void FireBurstBullet(const ShootResult_Raycast& sr, float& cooldown);
  Task Fire_Machinegun(ShootResult_Raycast sr);

  Shoot_Status _status = Shoot_Status::Disable;
  Aiming_Status _aimStatus = Aiming_Status::None;
  WeaponsDepotState _weaponsDepotState = WeaponsDepotState::Enable;
  Shoot_Res_Status loadStatus = Shoot_Res_Status::None;
  Action<> OnAttendAnimEnd;
  Ref<FieldManager> mFm;
  Ref<TargetManager> _targetMgr;

  // Equipment.
  EquipPrefabLoader mEquipLoader;
  Ref<SceneObject> Go_Arm;
  Ref<SceneObject> Go_Bow;
  Ref<SceneObject> Go_Crosshair;
  Ref<SceneObject> Go_Arrow;
  Ref<Bow> bowCtrl;
  Ref<SceneObject> m_transCrosshairPos;
  Ref<SceneObject> m_transBowPos;
  Ref<SceneObject> m_transArrowPos;
  Ref<SceneObject> m_transScopePos;
  std::optional<std::vector<Row<pellam::WeaponDefine>>> mWeaponListByOrder;

  // The touch.
  float lastTouchTime = 0;
  bool touchOnButton = false;
  Vec3 LastDragging;
  bool shouldPlayBreathSound = true;

  // Zoom and scope.
  float original_Fov = 0;
  float original_gun_fov = 0;
  Vec3 original_Pos;
  TaskHandle zoomInCameraCor;
  TaskHandle delaySetAimingCor;
  TaskHandle cameraZoomInCor;
  float s_lookTimer = 0;
  std::optional<SetCameraFieldData> s_cameraFieldData;
  Ref<TargetObject> s_lookAtTargetObject;
  Ref<Renderer> s_meshRenderer;
  bool CanRotation = false;
  Quat startRotation;
  float rotaDelta = 0;

  // Shots. The four numbers say how high a shot's curve rises with the target's depth.
  float bezierMinY = 0;
  float bezierMaxY = 8;
  float bezierMinZ = 30;
  float bezierMaxZ = 130;
  std::vector<Ref<TargetObject>> s_alertList;
  std::vector<Ref<TargetObject>> s_waitAlertList;
  int launchArrowIndex = 0;

  // The machine gun.
  int bulletCounter = 0;
  float cooldownTimer = 0;
  float newCooldownTimer = 0;
  float checkCrossHairDeltaTime = 0;
  bool canFire = false;
  bool btnCanFire = false;
  bool btnScreenInit = true;
};
