/*
 * Prepares a field's sound, entrance clip and particles, then runs the entrance and reports its
 * end through a callback. A picked clip goes first; otherwise a camera show is looked up in the
 * tables, taken from the object pool and ended by a timer. The start and the end of a camera show
 * travel over the event bus, and this object's own handlers hide the interface, bring it back and
 * reset the camera. Load has to come before PlayAttend, since it picks the clip that decides
 * between the two paths.
 */
#include "game/targets/field/field_manager.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/messaging/event_bus.h"
#include "engine/render/camera.h"
#include "game/app/app.h"
#include "game/app/device/detect_hardware.h"
#include "game/app/kit/object_pool.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/port/shot_host.h"
#include "game/battle/state/battle_stage.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "game/shooting/cameras/camera_animation_mode.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"

namespace {

using Orv::Data::CommonDefines::IsEmptyString;
using Tarsk::GlobalConstans::UITag;

constexpr char kEntranceTag[] = "amsound";
constexpr std::string_view kEntranceFolder = pellam::ContrastTest::persistentBanner
                                                 ? "Prefabs/Environment/Environment/"
                                                 : "Prefabs/Environment/";
// The camera rests with the player for this long before he may shoot.
constexpr float kSecondsAfterFlight = 1;
constexpr float kSkySpeedPerWind = 0.001f;
constexpr float kSlowestSky = 0.0001f;
constexpr float kFastestSky = 0.002f;

// The level's own show, or else its field's.
Row<pellam::CameraAniamtionDefine> ShowOf(Row<pellam::ChallengeDataDefine> challenge) {
  // Without a challenge or a level the row is empty, which PlayAttend treats as an entrance with
  // nothing to play.
  const auto level = challenge ? Tables().GetLevelByID(challenge->ID) : nullptr;
  if (!level) return {};
  // An ID of 0 means that the level names no show, so the search goes from the challenge's field
  // to its shape and to the show of that shape.
  if (level->CameraAnimationID != 0)
    return Tables().GetCameraAniamtionByID(level->CameraAnimationID);
  const auto field = Tables().GetFieldDataByID(challenge->FieldID);
  const auto shape = field ? Tables().GetFieldShapeDataByID(field->FieldShapeID) : nullptr;
  return shape ? Tables().GetCameraAniamtionByID(shape->CameraAnimationID) : nullptr;
}

TargetManager::Targets FirstRound() {
  const Ref<TargetManager> manager = TargetManager::Instance();
  return manager ? manager->GetRoundTargets(0) : TargetManager::Targets();
}

Ref<TargetObject> FirstRoundTarget(int rowID) {
  for (const Ref<TargetObject>& target : FirstRound()) {
    if (target->m_targetData->ID == rowID) return target;
  }
  return {};
}

// Decoys and props are not worth the flight, unless there is nothing else.
Ref<TargetObject> AnyOfFirstRound() {
  // Call this only after FirstRound() was found not to be empty: that proves that a manager
  // exists, and that Pick has something to choose from.
  const TargetManager::Targets quarry = TargetManager::Instance()->foundRealTarget(0);
  return Random::Pick(quarry.empty() ? FirstRound() : quarry);
}

Ref<SceneObject> CenterOf(const TargetObject& target) {
  return target.ModelCenter ? target.ModelCenter : target.transCenter;
}

void Introduce(const TargetObject& target, const Ref<ShotHost>& view) {
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.lookObjectName = target.displayName();
  battle.lookObjectScore = Format(Shooter::ScoreText, target.m_targetData->Value);
  if (view) view->OpenAnimalInformation();
}

}  // namespace

FieldManager::FieldManager() {
  // The field is read once, here. Its plug-in may be missing, so mField is tested before it is
  // used.
  if (BattleStage::Current().goField)
    mField = BattleStage::Current().goField->GetComponent<IBaseField>();
  EventBus::AddPermanent(kCameraShowStart, BindWeak(&FieldManager::CameraAnimationStart));
  EventBus::AddPermanent(kCameraShowEnd, BindWeak(&FieldManager::CameraAnimationEnd));
}

void FieldManager::Destroy() {
  // A pending entrance is dropped without a report: its jobdone goes with the timer.
  CancelEnd();
  EventBus::RemoveAllOf(this);
}

void FieldManager::CancelEnd() {
  // A camera show and an entrance clip have a timer each. Both are stopped, so callers need not
  // know which kind is running.
  pellam::Game::CancelCall(s_cameraAnimationEndCoro);
  clipEnd.Kill();
}

void FieldManager::Load(Row<pellam::FieldDataDefine> cfg,
                        Row<pellam::FieldShapeDataDefine> shapeCfg, GameType gameType) {
  if (!IsEmptyString(shapeCfg->EnvSoundName)) LoopSound(shapeCfg->EnvSoundName);
  // The field's ID serves as a level ID in this lookup.
  PrepareEntranceClip(cfg->ID);
  const End_Device device = DetectHardware::Instance().performance;
  if (gameType == GameType::TargetPractice && device > End_Device::LowEnd) {
    loadEnvParticleSystem(device, *shapeCfg);
  }
}

void FieldManager::PrepareEntranceClip(int levelID) {
  const Ref<SceneObject> stage = Scenes::FindWithTag(kEntranceTag);
  // Without a tagged stage no clip is picked, and PlayAttend turns to the camera shows.
  if (!stage) return;
  m_attend = stage->GetComponent<Animation>();
  const auto level = Tables().GetLevelByID(levelID);
  // With no clips to wait for, the flag is true already. attendAnimName stays empty, and that is
  // what sends PlayAttend past the clip.
  AttendAnimOk = !level || level->attendAnims.empty();
  if (AttendAnimOk) return;

  // The name is kept even if the clip then fails to load, so PlayAttend still takes the clip's
  // path.
  attendAnimName = Random::Pick(level->attendAnims);
  const auto clip = Resources::Load<Clip>(std::string(kEntranceFolder) + attendAnimName);
  if (clip && m_attend) {
    m_attend->AddClip(attendAnimName, clip);
  } else {
    Log::Error("The entrance clip {0} cannot be played", attendAnimName);
  }
}

void FieldManager::loadEnvParticleSystem(End_Device device,
                                         const pellam::FieldShapeDataDefine& field_sharp_cfg) {
  if (IsEmptyString(field_sharp_cfg.EnvParticleName)) return;
  // A text such as "dust|leaves" creates two effects. A device that is not HighEnd gets the "_low"
  // form of both.
  for (const std::string& name : SplitNonEmpty(field_sharp_cfg.EnvParticleName, '|')) {
    CreateObjectAsync(Format(Tarsk::GlobalConstans::effectPrefix, name,
                             device == End_Device::HighEnd ? "" : "_low"));
  }
}

void FieldManager::PlayAttend(ShowDone jobdone, const Ref<Shooter>& shooter) {
  if (!IsEmptyString(attendAnimName)) {
    PlayEntranceClip(std::move(jobdone));
    return;
  }
  // The last show goes back to the pool before PopShow overwrites s_VirtualCameraMode, the one
  // reference to it kept here.
  PutShowAway();
  const auto row = ShowOf(shooter->baseView ? shooter->baseView->challengeRow() : nullptr);
  // -1 matches no mode below, so a missing row ends the entrance at once.
  const int mode = row ? row->AnimationMode : -1;
  // The modes get copies of jobdone, which leaves it whole for the fallback. They answer false
  // only before they have set a timer, so jobdone cannot be called by both.
  const bool playing = (mode == 0 && CameraAnimationMode0(*row, jobdone, shooter)) ||
                       (mode == 1 && CameraAnimationMode1(*row, jobdone, shooter)) ||
                       (mode == 3 && CameraAnimationMode3(*row, jobdone, shooter));
  if (!playing) CameraAnimationEndCall(std::move(jobdone));
}

void FieldManager::PlayEntranceClip(ShowDone jobdone) {
  // The clip's path sends no start event, so the interface is not hidden while it plays. The
  // length that SafePlay returns sets the moment of the report.
  finishedTime = KilnAnimUtility::SafePlay(m_attend, attendAnimName);
  clipEnd = Tween::DelayedCall(finishedTime, BindWeak([this, jobdone] {
                                 jobdone(Shoot_Res_Status::AttendAnim);
                                 AttendAnimOk = true;
                               }));
}

template <class Mode>
Ref<Mode> FieldManager::PopShow(const Show& row) {
  const Ref<Tarsk::ObjectPool> pool = Tarsk::ObjectPool::Instance();
  const auto made = pool ? pool->Pop(Tarsk::ObjectPool::PoolType::UI_Game, row.assetPath) : nullptr;
  const Ref<Mode> show = made ? made->template GetComponent<Mode>() : nullptr;
  // The main camera is taken at the first show and kept for later ones.
  if (!s_showCamera) s_showCamera = Camera::main();
  if (!show || !s_showCamera) {
    Log::Error("The camera show {0} cannot be played", row.assetPath);
    // What was popped but cannot serve is destroyed instead of going back to the pool.
    // s_VirtualCameraMode is left as it was.
    engine::Destroy(made);
    return {};
  }
  show->showCamera = s_showCamera;
  s_VirtualCameraMode = show;
  return show;
}

bool FieldManager::CameraAnimationMode0(const Show& row, ShowDone jobdone,
                                        const Ref<Shooter>& shooter) {
  const auto show = PopShow<Tarsk::CameraAnimationMode0>(row);
  if (!show) return false;
  // No subject is passed, so this mode opens no animal panel.
  BeginShow(shooter, {}, show->stageTime, BindWeak(&FieldManager::CameraAnimationEndCall, jobdone));
  return true;
}

bool FieldManager::CameraAnimationMode1(const Show& row, ShowDone jobdone,
                                        const Ref<Shooter>& shooter) {
  // Tested before PopShow, so that nothing is taken from the pool in vain, and so that
  // AnyOfFirstRound has a target to pick.
  if (FirstRound().empty()) return false;
  const auto show = PopShow<Tarsk::CameraAnimationMode1>(row);
  if (!show) return false;
  Ref<TargetObject> subject = FirstRoundTarget(row.LookAnimalID);
  if (!subject) subject = AnyOfFirstRound();

  show->lookTarget = CenterOf(*subject);
  // PopShow has made sure that s_showCamera is set. The flight ends at the camera's parent, the
  // same place where CameraAnimationEnd puts the camera by clearing its local position.
  show->endPos = s_showCamera->object()->parent();
  show->updateTarget = shooter->object();
  // Stages of 2, 3 and 1 seconds make a flight of 6, and the show ends after 7.
  const float flight = show->oneStageTime + show->secondStageTime + show->threeStageTime;
  BeginShow(shooter, subject, flight + kSecondsAfterFlight,
            BindWeak(&FieldManager::CameraAnimationEndCall, jobdone));
  return true;
}

bool FieldManager::CameraAnimationMode3(const Show& row, ShowDone jobdone,
                                        const Ref<Shooter>& shooter) {
  const auto show = PopShow<Tarsk::CameraAnimationMode3>(row);
  if (!show) return false;
  // Unlike mode 1, this mode picks no other target when the row's animal is absent: it plays
  // without a subject and opens no panel.
  const Ref<TargetObject> subject = FirstRoundTarget(row.LookAnimalID);
  const Ref<SceneObject> center = subject ? CenterOf(*subject) : nullptr;

  show->lookTarget = center;
  // The usual end comes first, and then the shooter is turned towards the subject. Both references
  // are tested at that moment, not when the show begins.
  BeginShow(shooter, subject, show->stageTime, BindWeak([this, jobdone, shooter, center] {
              CameraAnimationEndCall(jobdone);
              if (shooter && center) shooter->object()->LookAt(center->position());
            }));
  return true;
}

void FieldManager::BeginShow(const Ref<Shooter>& shooter, const Ref<TargetObject>& subject,
                             float seconds, Action<> onEnd) {
  // Stored before the start event, because the handler of that event switches this camera off.
  if (shooter->baseView) s_uicamera = shooter->baseView->uiCamera();
  CameraAnimationStartCall();
  // The panel is opened after the start event, whose handler turns the interface layers off.
  if (subject) Introduce(*subject, shooter->baseView);
  // A timer left from an earlier entrance would otherwise end this show too soon.
  CancelEnd();
  s_cameraAnimationEndCoro = pellam::Game::DelayedCall(std::move(onEnd), seconds);
}

void FieldManager::JumpAttend(ShowDone jobdone) {
  // Stopping the timers first keeps the entrance's own jobdone from being called after the one
  // given here.
  CancelEnd();
  CameraAnimationEndCall(std::move(jobdone));
  if (s_VirtualCameraMode) s_VirtualCameraMode->ResetUpdateTarget();
}

void FieldManager::PutShowAway() {
  const Ref<Tarsk::ObjectPool> pool = Tarsk::ObjectPool::Instance();
  if (pool && s_VirtualCameraMode) pool->Push(s_VirtualCameraMode->object());
}

void FieldManager::CameraAnimationStartCall() { EventBus::Broadcast(kCameraShowStart); }

void FieldManager::CameraAnimationEndCall(ShowDone jobdone) {
  // The callback runs before the flag is set and before the end event goes out, so it may still
  // find AttendAnimOk false and the interface hidden.
  jobdone(Shoot_Res_Status::AttendAnim);
  AttendAnimOk = true;
  EventBus::Broadcast(kCameraShowEnd);
  if (const auto panels = Tarsk::UIBaseController::Instance()) {
    panels->CloseController(UITag::AnimalInformationUI);
  }
}

void FieldManager::CameraAnimationStart() { ShowInterface(false); }

void FieldManager::CameraAnimationEnd() {
  PutShowAway();
  ShowInterface(true);
  // An entrance that had no show to play sends the end event too, perhaps before a camera was ever
  // taken.
  if (!s_showCamera) return;
  // A show moves the camera freely; clearing its local pose sets it back on its parent.
  s_showCamera->object()->SetLocalPosition({});
  s_showCamera->object()->SetLocalRotation({});
}

void FieldManager::ShowInterface(bool shown) {
  if (s_uicamera) s_uicamera->SetEnabled(shown);
  if (const auto panels = Tarsk::UIBaseController::Instance()) panels->SetAllLayerAcitve(shown);
}

void FieldManager::windTakeEffect(Vec3 wind) {
  if (!BattleStage::Current().goField) return;
  const Ref<SceneObject> sky = KilnUtils::FindChild(BattleStage::Current().goField, "sky");
  if (const auto clouds = sky ? sky->GetComponent<Animator>() : nullptr) {
    // The speed grows with the square of the wind. A length of 1 gives 0.001, a length of 3 would
    // give 0.009 and is held at 0.002, and a calm still moves at 0.0001.
    clouds->speed = math::Clamp(wind.sqrLength() * kSkySpeedPerWind, kSlowestSky, kFastestSky);
    // A wind with no x component counts as counterwise.
    clouds->Play(wind.x > 0 ? "windcloud" : "windcloudcounterwise");
  }
  if (mField) mField->windTakeEffect(wind);
}
