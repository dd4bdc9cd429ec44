#pragma once

#include "engine/messaging/event_bus.h"

#include <string>

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "game/data/local/battle_parameters.h"
#include "game/data/tables/records/target_records.h"
#include "game/data/tables/table.h"
#include "game/shooting/shooter/shoot_status.h"
#include "game/targets/field/base_field.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine
namespace Tarsk {
class CameraAnimationModeBase;
}
class Shooter;
class TargetObject;
enum class End_Device;

inline constexpr EventName<> kCameraShowStart{"CameraAnimationStart"};
inline constexpr EventName<> kCameraShowEnd{"CameraAnimationEnd"};

// Sets one battle's field up: its sound, its particles and its wind, and the entrance show that the
// shooter waits for. Make it once the field is loaded.
class FieldManager : public Object {
 public:
  using ShowDone = Action<Shoot_Res_Status>;

  FieldManager();

  void Load(Row<pellam::FieldDataDefine> cfg, Row<pellam::FieldShapeDataDefine> shapeCfg,
            GameType gameType);
  // Plays the level's entrance clip or camera show. `jobdone` is called once, at the latest when
  // the show ends, unless JumpAttend calls its own first.
  void PlayAttend(ShowDone jobdone, const Ref<Shooter>& shooter);
  void JumpAttend(ShowDone jobdone);
  void windTakeEffect(Vec3 wind);
  // It hides engine::Destroy.
  void Destroy();

  // False until the entrance is over.
  bool AttendAnimOk = false;
  Ref<IBaseField> mField;

 private:
  using Show = pellam::CameraAniamtionDefine;

  void OnRelease() override { Destroy(); }
  void PrepareEntranceClip(int levelID);
  static void loadEnvParticleSystem(End_Device device,
                                    const pellam::FieldShapeDataDefine& field_sharp_cfg);
  void PlayEntranceClip(ShowDone jobdone);

  // These answer false when the show cannot be played.
  bool CameraAnimationMode0(const Show& row, ShowDone jobdone, const Ref<Shooter>& shooter);
  bool CameraAnimationMode1(const Show& row, ShowDone jobdone, const Ref<Shooter>& shooter);
  bool CameraAnimationMode3(const Show& row, ShowDone jobdone, const Ref<Shooter>& shooter);
  template <class Mode>
  Ref<Mode> PopShow(const Show& row);
  void BeginShow(const Ref<Shooter>& shooter, const Ref<TargetObject>& subject, float seconds,
                 Action<> onEnd);
  void CancelEnd();
  void ShowInterface(bool shown);
  void PutShowAway();
  static void CameraAnimationStartCall();
  void CameraAnimationEndCall(ShowDone jobdone);
  void CameraAnimationStart();
  void CameraAnimationEnd();

  Ref<Animation> m_attend;
  std::string attendAnimName;
  float finishedTime = 0;
  Tween clipEnd;
  TaskHandle s_cameraAnimationEndCoro;
  Ref<Tarsk::CameraAnimationModeBase> s_VirtualCameraMode;
  Ref<Camera> s_showCamera;
  Ref<Camera> s_uicamera;
};
