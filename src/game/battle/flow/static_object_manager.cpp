/*
 * Brings a level up step by step and swaps weapons inside a running battle. LoadBattleField starts
 * a coroutine that picks the weapon, loads or reuses the field, arm, bow and crosshair, and
 * finally places the shooting rig. The stage's slots carry those objects from one battle to the
 * next, and an empty slot is the sign that something has to be loaded. Failures during a load are
 * thrown as exceptions and gathered in LoadOrAbandon, which leads back to the lobby. Before a
 * battle is left, safeReuse has to park the arm and bow, while safeFree gives up the field.
 */
#include "game/battle/flow/static_object_manager.h"
#include "game/lobby/dialogs/loading_view.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/framework/core.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/app/sound/bg_music.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/crosshair/crosshair_object.h"
#include "game/battle/flow/shoot.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/hud/magazine_clip_controller.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/services/pyx_ext.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/equipment/equip_prefab_loader.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/shooting/game_predata.h"
#include "game/shooting/shooter/shooter.h"

using Orv::Loader::ResLoaderMgr;
using WeaponType = Global::WeaponType;

namespace {

// Waited after loading is announced and before the field load begins, so listeners have time to
// react.
constexpr float kLoadingViewLead = 1;
// Compared for equality with the level's fov during a load. SwapWeapon compares the live eye
// camera with kWideEyeFov instead; both lead to the same wide crosshair placement.
constexpr int kWideLevelFov = 70;
constexpr float kWideEyeFov = 80;
// Both the resting place in the hands and the height at which the swap animation ends, so the two
// must stay the same constant.
constexpr Vec3 kWeaponOffset{0, -8.5f, 1.6f};
constexpr float kWeaponScale = 5;
constexpr float kSwapDrop = 20;
constexpr float kSwapSeconds = 0.3f;
constexpr size_t kFewestThresholds = 3;

// Turns a missing template into an exception that names the path; during a level load
// LoadOrAbandon catches it.
Ref<SceneObject> Required(std::string_view path) {
  Ref<SceneObject> found = Resources::Template(path);
  if (!found) throw std::runtime_error(Format("there is no template '{0}'", path));
  return found;
}

// A dungeon has its own choice of weapon. Elsewhere a player without the default shotgun is given
// it and has it put in use before the lookup, and -1 from the lookup means that nothing is in use
// for the type, so the default is set.
int ChooseWeapon(WeaponType type) {
  pellam::Player& profile = Profile();
  if (DungonManager::IsDungon) return profile.GetDungonUsedWeapon(type);
  if (type == WeaponType::Shotgun && !profile.IsWeaponOwn(UIManager::defaultShotGunId)) {
    profile.SetWeaponOwn(UIManager::defaultShotGunId);
    profile.SetWeaponInUse(UIManager::defaultShotGunId);
  }
  const int inUse = profile.GetWeaponInUse(type);
  return inUse == -1 ? profile.SetDefaultWeaponDirectly(type) : inUse;
}

// Writes straight into the stage's slot without destroying what it held. Callers must therefore
// find the slot empty or destroy its object first. Persisting keeps the object through scene
// changes.
void LoadEquipment(std::string_view name, EquipType type, Ref<SceneObject>& kept) {
  kept = Instantiate(Required(assetPath(type, name)));
  Scenes::Persist(kept);
}

// The weapon type wins over the arm's own crosshair name, which counts only for types other than
// machine gun and shotgun.
std::string CrosshairName(WeaponType type, const ArmController& arm) {
  if (type == WeaponType::Machinegun) return "Crosshair_SubmachineGun";
  if (type == WeaponType::Shotgun) return "CrosshairShotgun";
  return arm.crosshairName.empty() ? "Crosshair" : arm.crosshairName;
}

// Leaves the placement in GamePredata; both callers do this before they instantiate the crosshair.
void ChooseCrosshairPlace(const ArmController& arm, bool wide) {
  GamePredata::Instance().CrosshairTrans = {
      wide ? arm.crosshairPosition80 : arm.crosshairPosition50, arm.crosshairRotation,
      wide ? arm.crosshairScale80 : arm.crosshairScale50};
}

// Links arm and shooter both ways, then hangs the arm under the aim controller. InitScopeCam has
// to come before scopeCam is read.
void PutInHands(const Ref<ArmController>& arm, const Ref<Shooter>& shooter, int weaponID) {
  shooter->armCtrl = arm;
  arm->mShooter = shooter;
  shooter->InitScopeCam(weaponID);
  if (weaponID != UIManager::defaultRifltId) arm->scopeCam = shooter->scopeCam->object();
  // The parent is set before the pose, because the offset and scale are relative to the aim
  // controller.
  arm->object()->SetParent(shooter->aimCtrl->object(), Keep::Local);
  arm->object()->SetLocalPose(kWeaponOffset, Quat(), Vec3::One() * kWeaponScale);
}

void PlaceRig(const pellam::LevelDefine& level, const Ref<ArmController>& arm, int weaponID) {
  const Ref<Shoot> rig =
      Instantiate(Required("UnPack/ShootScene"), {level.posX, level.posY, level.posZ},
                  Quat::Euler(level.rotX, level.rotY, level.rotZ))
          ->GetComponent<Shoot>();
  const Ref<Shooter> shooter = rig->mTranShooter->GetComponent<Shooter>();
  rig->Init(Orv::Data::PlayerProxy::instance().param().gameType);
  shooter->camTrack->SetOriginalPos();
  PutInHands(arm, shooter, weaponID);
}

// Detaches the object first, so that it does not go down with the rig it hangs from, and leaves it
// inactive for the next battle. An empty slot is accepted.
void Park(const Ref<SceneObject>& equipment) {
  if (!equipment) return;
  equipment->SetParent(nullptr);
  equipment->ResetLocalPose();
  Scenes::Persist(equipment);
  equipment->SetActive(false);
}

}  // namespace

// Runs during static initialisation, which lets BGMusic free the field through the hook. The
// constant exists only to make that call happen.
[[maybe_unused]] static const bool kFreesStage =
    BGMusic::freeStage.Install(&StaticObjectManager::safeFree);

// A second call during a load is ignored. The level is recorded before the coroutine starts, since
// the error log reads it.
void StaticObjectManager::LoadBattleField(int levelId, GameType gameType) {
  if (State().loading) return;
  Global::SetCurrLevel(levelId);
  // A swap that ended early because its shooter vanished leaves this true, which would block swaps
  // in the new battle.
  Stage().isSwaping = false;
  State().loading = true;
  CoroutineProvider::Instance()->StartTask(LoadOrAbandon(LoadLevel(levelId, gameType)));
}

// Steps the load by hand so that an exception from any step lands in the catch. The wait is passed
// on outside the try block.
Task StaticObjectManager::LoadOrAbandon(Task load) {
  for (bool waits = true; waits;) {
    try {
      waits = load.Step();
    } catch (const std::exception& error) {
      Log::Error("Level {0} cannot be loaded: {1}", Global::currLevel(), std::string(error.what()));
      AbandonBattle();
      break;
    }
    if (waits) co_await Wait(load.wait());
  }
  // Reached after success and failure alike; otherwise LoadBattleField would refuse every later
  // level.
  State().loading = false;
}

// Arm and bow are parked before the scene changes, so they survive it. The crosshair is destroyed
// because it depends on the weapon and would be wrongly kept for the next one. Loading is
// announced as over only once the lobby scene is there.
void StaticObjectManager::AbandonBattle() {
  Orv::Data::PlayerProxy::instance().SetShootParam({});
  PrventMultipleCall::reset();
  safeReuse();
  Destroy(Stage().goCrossHair);
  EndModeBattle();
  LoadScene(SceneName::GameScene, [] { EventBus::Broadcast(kLoadingProgress, false); });
}

Task StaticObjectManager::LoadLevel(int levelId, GameType gameType) {
  const auto level = Tables().GetLevelByID(levelId);
  const auto shape =
      Tables().GetFieldShapeDataByID(Tables().GetFieldDataByID(levelId)->FieldShapeID);
  // Checked before anything is instantiated, so a bad row costs no clean-up of a half-built rig.
  if (Tables().GetChallengeDataByID(levelId)->Condition.size() < kFewestThresholds) {
    throw std::runtime_error("its challenge has fewer than three thresholds");
  }
  // A room battle is fought with the machine gun that its lobby put in use.
  const bool inRoom = gameType == GameType::ActualCombat;
  const auto type = inRoom ? WeaponType::Machinegun : static_cast<WeaponType>(level->fittedWeapon);
  pellam::WeaponAttributeData& attributes = pellam::WeaponAttributeData::instance();
  attributes.currentUseWeaponType = type;
  const int weaponID = inRoom ? UIManager::RoomBattleGun() : ChooseWeapon(type);
  // Outside a room battle, -1 also wipes the gun left by an earlier room battle.
  attributes.battleWeaponID = inRoom ? weaponID : -1;
  pellam::PyxExt::LogWeaponUse(weaponID);
  co_await LoadFieldBeforeJumpScene(static_cast<LoadMethod>(shape->LoadMethod), shape->ResourceName,
                                    weaponID, type, level);
}

Task StaticObjectManager::LoadFieldBeforeJumpScene(LoadMethod loadMethod, std::string shapeRscName,
                                                   int weaponID, WeaponType weaponType,
                                                   Row<pellam::LevelDefine> curLevel) {
  co_await LoadFieldAndRig(loadMethod, std::move(shapeRscName),
                           ArmController::GetWeaponSrc(weaponID), weaponID, weaponType, curLevel);
}

Task StaticObjectManager::LoadFieldBeforeJumpSceneForEditor(LoadMethod loadMethod,
                                                            std::string shapeRscName,
                                                            std::string weaponSrc,
                                                            WeaponType weaponType,
                                                            Row<pellam::LevelDefine> curLevel) {
  co_await LoadFieldAndRig(loadMethod, std::move(shapeRscName), std::move(weaponSrc),
                           Profile().GetWeaponInUse(weaponType), weaponType, curLevel);
}

Task StaticObjectManager::LoadFieldAndRig(LoadMethod loadMethod, std::string shapeRscName,
                                          std::string weaponSrc, int weaponID,
                                          WeaponType weaponType,
                                          Row<pellam::LevelDefine> curLevel) {
  // Must be noted before PreLoadField fills the slot, or a fresh field would look cached.
  Stage().cacheStatus = Stage().goField ? CacheStatus::Cached : CacheStatus::Create;
  if (!Stage().goField) co_await PreLoadField(loadMethod, shapeRscName);
  Stage().goField->SetActive(true);
  // Parked equipment from an earlier battle is still in its slot and is not loaded again.
  if (!Stage().goArm) LoadEquipment("Arm", EquipType::Arm, Stage().goArm);
  if (!Stage().goBow) LoadEquipment("Bow", EquipType::Bow, Stage().goBow);
  // The frame breaks between the stages spread the instantiation work over several frames.
  co_await NextFrame();

  const auto arm = Instantiate(Required(weaponSrc))->GetComponent<ArmController>();
  arm->LoadMuzzleEffect(weaponID);
  if (!Stage().goCrossHair) {
    ChooseCrosshairPlace(*arm, curLevel->fov == kWideLevelFov);
    LoadEquipment(CrosshairName(weaponType, *arm), EquipType::Crosshair, Stage().goCrossHair);
  }
  co_await NextFrame();

  PlaceRig(*curLevel, arm, weaponID);
  co_await NextFrame();
  // Sent even when a cached field skipped PreLoadField and loading was never announced as begun.
  EventBus::Broadcast(kLoadingProgress, false);
}

Task StaticObjectManager::PreLoadField(LoadMethod method, std::string shootSceneName) {
  // Taken before the load changes the active scene; CanAllowSceneActivation reports it later as
  // the scene that was left.
  State().preSceneName = Scenes::activeName();
  EventBus::Broadcast(kLoadingProgress, true);
  co_await Seconds(kLoadingViewLead);

  if (method != LoadMethod::Prefab && method != LoadMethod::AssetBundle) {
    if (!Scenes::Exists(shootSceneName))
      throw std::runtime_error(Format("there is no field '{0}'", shootSceneName));
    // Kept in the shared state rather than in a local, so that CanAllowSceneActivation can release
    // the activation from outside this coroutine.
    State().loadScene = Scenes::LoadAsync(shootSceneName);
    co_await *State().loadScene;
    Stage().goField = Scenes::Find("GoField");
    co_return;
  }
  // A shape named Canyon becomes UnPack/Canyon as a prefab and BG/Canyon as a bundle.
  const std::string path = (method == LoadMethod::Prefab ? "UnPack/" : "BG/") + shootSceneName;
  const std::string asset = KilnUtils::findAssetName(path, '@').value_or("");
  Stage().goField =
      Instantiate(method == LoadMethod::Prefab ? Required(path)
                                               : ResLoaderMgr::LoadAssets(path, {{asset}}).at(0));
  Stage().goField->SetName(path);
  Scenes::Persist(Stage().goField);
}

void StaticObjectManager::CanAllowSceneActivation() {
  // Prefab and bundle fields start no scene load, so there may be nothing to release.
  if (!State().loadScene) return;
  State().loadScene->AllowActivation(true);
  // A level that could not be loaded has led back to the lobby, which has announced itself.
  if (Stage().goField)
    KilnUtils::JumpToScene(OrvCore::Core::GameFSM, State().preSceneName, Scenes::activeName());
}

void StaticObjectManager::safeReuse() {
  // Arrows left on the bow would reappear in the next battle, since the bow itself is kept.
  for (const Ref<SceneObject>& arrow : KilnUtils::FindChilds(Stage().goBow, "Arrow")) {
    if (const auto projectile = arrow->GetComponent<ArrowObject>()) projectile->bRef = false;
    Destroy(arrow);
  }
  Park(Stage().goBow);
  Park(Stage().goArm);
  ArrowManager::clearInstance();
}

// The slot is emptied in the same step, so the next load sees no field and creates one.
void StaticObjectManager::safeFree() { Destroy(std::exchange(Stage().goField, {})); }

// Refusals come before isSwaping is set, so they leave a running swap alone and answer false.
// After that, the old weapon sinks, the new one is built and rises, and the crosshair, player and
// HUD follow.
Task StaticObjectManager::SwapWeapon(int weaponId, bool isRewardWeapon, bool showGunPower,
                                     Action<bool> callback) {
  const auto weapon = Tables().GetWeaponByid(weaponId);
  const Ref<SceneObject> model =
      weapon ? Resources::Template(ArmController::GetWeaponSrc(weaponId)) : nullptr;
  if (!model) Log::Error("Weapon {0} has no row or no model", weaponId);
  if (!model || Stage().isSwaping) {
    callback(false);
    co_return;
  }
  pellam::PyxExt::LogChangeWeapon(Orv::Data::PlayerProxy::instance().maxlevel(), weaponId);
  Stage().isSwaping = true;

  const Ref<ShootMediator> mediator = ShootMediator::current();
  const Ref<Shooter> shooter = mediator->baseView->shooter;
  const Ref<SceneObject> old = shooter->armCtrl->object();
  co_await Tween::MoveY(old, old->position().y - kSwapDrop, kSwapSeconds);
  // The battle may have ended during the tween, and then there is nothing left to arm.
  if (!shooter) co_return;
  DestroyNow(old);

  const auto type = static_cast<WeaponType>(weapon->weaponType);
  const Ref<ArmController> arm = Instantiate(model)->GetComponent<ArmController>();
  PutInHands(arm, shooter, weaponId);
  // Rises from -28.5 to -8.5. It is not awaited, so the remaining set-up runs while the weapon is
  // still moving.
  Tween::LocalMoveY(arm->object(), kWeaponOffset.y, kSwapSeconds).From(kWeaponOffset.y - kSwapDrop);
  ChooseCrosshairPlace(*arm, shooter->GetEyeCamera()->fieldOfView == kWideEyeFov);
  arm->LoadMuzzleEffect(weaponId);
  if (type == WeaponType::Shotgun) {
    arm->AutoAim();
    shooter->OnChangeShotGun();
  }
  arm->InitWeaponParts(weaponId);
  shooter->UpdateScopeCam();

  // LoadEquipment overwrites the slot, so the old crosshair has to go first or it would stay on
  // screen.
  DestroyNow(Stage().goCrossHair);
  LoadEquipment(CrosshairName(type, *arm), EquipType::Crosshair, Stage().goCrossHair);
  shooter->CrosshairLoaded(Stage().goCrossHair);

  mediator->CurPlayer->SetWeapon(weapon);
  mediator->view->clipController->OnChangeWeapon(weapon, mediator->CurPlayer, isRewardWeapon);
  // Cleared before the callback, which may therefore start another swap.
  Stage().isSwaping = false;
  if (showGunPower && !mediator->isTimed()) mediator->view->InitGunAttribute();
  callback(true);
}
