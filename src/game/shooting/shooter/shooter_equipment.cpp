// Binding the shooter to its battle, and loading what it holds.
#include "engine/render/camera.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/shot_host.h"
#include "game/battle/state/battle_stage.h"
#include "game/battle/state/mode_flags.h"
#include "game/battle/state/weapon_choice.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/equipment/bow.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/shooting/game_predata.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/field/field_manager.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/shadows/shadow_projector.h"

namespace {

using enum Shoot_Res_Status;
using Orv::Util::DragProcessor;

constexpr float kBannerFov = 55;
// The number of arrows asked of the arrow manager in a dungeon, in place of the player's own
// count.
constexpr int kDungeonArrows = 5;
constexpr Vec3 kBowMountAngles{0, -90, -90};
// A weapon with no more bullets than this is not worth taking up.
constexpr int kFewBullets = 3;

// The part is attached first, because the position and angles set afterwards are relative to the
// new parent.
void Mount(const Ref<SceneObject>& part, const Ref<SceneObject>& mount, Vec3 angles) {
  KilnUtils::AddChild(part, mount);
  part->SetLocalPosition({});
  part->SetLocalEuler(angles);
}

// Cell 0 draws on the player's own stock. Elsewhere each gun has a fixed allowance, less what it
// has fired: 10 allowed and 7 fired leave 3, which GetTheBestWeapon already finds too few.
int BulletsLeft(int weaponId) {
  if (Orv::Data::PlayerProxy::instance().param().cellIndex == 0)
    return Profile().GetWeaponBulletCount(weaponId);
  return ModeFlags::DungonBulletPerGun - Profile().GetDungonBullet(weaponId);
}

}  // namespace

// Stores the battle's objects first, since the loading steps below read the members and may finish
// inside their own calls. The parameters that were moved from must not be used after that.
void Shooter::SetPlayer(GameType gameType, Ref<PlayerInfo> player, Ref<FieldManager> fm,
                        Ref<ShotHost> view, Row<pellam::FieldShapeDataDefine> fieldShape,
                        Action<> done) {
  baseView = std::move(view);
  mFm = std::move(fm);
  mCurPlayer = std::move(player);
  if (mCurPlayer->mode == GameMode::Play) DragProcessor::IsWatchMode = false;
  const bool inRoom = gameType == GameType::ActualCombat;
  // Taken once from the camera as it stands now, so a later change to the eye's field is not
  // picked up. The flight camera and JumpFieldAttendAnim both go back to this value.
  original_Fov =
      !inRoom && pellam::ContrastTest::persistentBanner ? kBannerFov : eyeCamera->fieldOfView;
  original_gun_fov = gunCamera->fieldOfView;
  HandLike(mCurPlayer->curHand);

  // A room battle has no show, does not wait for `done`, and draws its own crosshair.
  if (inRoom) {
    mFm->JumpAttend(BindWeak(&Shooter::JumpFieldAttendAnim));
    // Set by hand, because CrosshairLoaded is not called on this path to set it.
    Set_Load_Status(Crosshair_Loaded);
  } else {
    // Has to be stored before the show starts at the end of this method, as the show can be over
    // before that call returns.
    OnAttendAnimEnd = std::move(done);
    LoadCrosshair();
  }
  LoadArm();
  LoadBow();

  const GamePredata& presets = GamePredata::Instance();
  aimCtrl->Init(presets.CameraHorizontalFreeRange.Min, presets.CameraHorizontalFreeRange.Max,
                presets.CameraVerticalFreeRange.Min, presets.CameraVerticalFreeRange.Max,
                mCurPlayer, fieldShape->HumanHorizontalFreeArea, fieldShape->HumanVerticalFreeArea);
  LoadArrow(inRoom ? 1 : ModeFlags::IsDungon ? kDungeonArrows : mCurPlayer->initedArrowCnt);
  SetUpWeapon(gameType);
  // Last, because a field without a show reports its end inside the call.
  if (!inRoom) StartEntranceShow();
}

// The show reports back through Set_Load_Status, whose AttendAnim bit leads to OnReady. If the
// battle plays a guide for this field, the show waits until the guide is over. Without a host it
// is not started.
void Shooter::StartEntranceShow() {
  const Ref<ShotHost> view = levelHost();
  if (!view) return;
  const Action<> play =
      BindWeak([this] { mFm->PlayAttend(BindWeak(&Shooter::Set_Load_Status), this); });
  const Ref<Referee> battle = referee();
  if (!battle || !battle->playsGuide(mCurPlayer->choosenFieldID)) {
    play();
  } else {
    view->AfterGuide(play);
  }
}

void Shooter::SetUpWeapon(GameType gameType) {
  const int weaponId = mCurPlayer->weapon()->id;
  if (gameType == GameType::ActualCombat) {
    armCtrl->InitWeaponInfo(weaponId);
  } else if (pellam::ContrastTest::IsWeaponLevelUp()) {
    armCtrl->InitWeaponParts(weaponId);
  }
  // Comes after the weapon has been set up on the arm, whose shootIncreaseRate is read here. A
  // rate of 0 leaves the shooting speed alone.
  if (baseView) {
    baseView->InitFireAnimLength();
    baseView->ShowCurBullets();
    if (armCtrl->shootIncreaseRate > 0) baseView->OnModifyShootSpeed(armCtrl->shootIncreaseRate);
  }
}

void Shooter::LoadArm() {
  // A reused arm is handed to ArmLoaded at once, while a new one arrives through the loader later.
  // The rest of the loading must work in either order.
  if (BattleStage::Current().activeReused(EquipType::Arm)) {
    KilnUtils::AddChild(BattleStage::Current().goArm, aimCtrl->object());
    return ArmLoaded(BattleStage::Current().goArm);
  }
  mEquipLoader.init("Arm", EquipType::Arm);
  mEquipLoader.LoadAsync(aimCtrl->object(), BindWeak(&Shooter::ArmLoaded));
}

void Shooter::LoadBow() {
  if (BattleStage::Current().activeReused(EquipType::Bow))
    return BowLoaded(BattleStage::Current().goBow);
  // The arm uses this same loader, so init must come directly before the LoadAsync it belongs to.
  mEquipLoader.init("Bow", EquipType::Bow);
  mEquipLoader.LoadAsync(m_transBowPos, BindWeak(&Shooter::BowLoaded));
}

void Shooter::LoadCrosshair() { CrosshairLoaded(BattleStage::Current().goCrossHair); }

void Shooter::LoadArrow(int totalArrows) {
  arrowManager = ArrowManager::getInstance(ArrowCfg(), totalArrows);
  arrowManager->getArrow(BindWeak(&Shooter::ArrowLoaded));
}

// Arm, bow and arrow can arrive in any order. Each of the three handlers attaches what is already
// there and leaves the rest to the handler that comes later.
void Shooter::ArmLoaded(Ref<SceneObject> arm) {
  Go_Arm = std::move(arm);
  // Done before the bow and arrow are attached below, because the layer is set on all children and
  // the arrow needs its own.
  setSpecLayer(Go_Arm, "Arm");
  m_transBowPos = KilnUtils::FindChild(Go_Arm, "weapon_mount");
  if (Go_Bow) Mount(Go_Bow, m_transBowPos, kBowMountAngles);
  if (Go_Arrow) Nock(Go_Arrow);
  Set_Load_Status(Arm_Loaded);
}

void Shooter::BowLoaded(Ref<SceneObject> bow) {
  Go_Bow = std::move(bow);
  if (m_transBowPos) Mount(Go_Bow, m_transBowPos, kBowMountAngles);
  m_transArrowPos = KilnUtils::FindChild(Go_Bow, "arrow_root");
  bowCtrl = Go_Bow->GetOrAddComponent<Bow>();
  bowCtrl->mTransCrossHair = m_transCrosshairPos;
  // An arrow that came before the bow had nowhere to sit, so Nock did nothing at the time. It is
  // linked and placed now.
  if (Go_Arrow) {
    bowCtrl->arrowObj = Go_Arrow->GetComponent<ArrowObject>();
    Nock(Go_Arrow);
  }
  Set_Load_Status(Bow_Loaded);
}

void Shooter::CrosshairLoaded(Ref<SceneObject> crosshair) {
  if (!crosshair) return;
  Go_Crosshair = std::move(crosshair);
  KilnUtils::AddChild(Go_Crosshair, m_transCrosshairPos, false);
  GamePredata::UpdateCrosshairPos(Go_Crosshair);
  crosshairCtrl = Go_Crosshair->GetComponent<Reticle>();
  // Needs crosshairCtrl from the line above, since PlayBowAnimation does nothing when it has no
  // reticle to drive.
  InitCrosshairState();
  // Must be found before the status is set, because Set_Load_Status passes it on to the aim
  // controller.
  m_transScopePos = KilnUtils::FindChild(Go_Crosshair, "cross_center");
  Set_Load_Status(Crosshair_Loaded);
}

// Runs for the first arrow and again for each one that getNewArrow asks for.
void Shooter::ArrowLoaded(Ref<ArrowObject> arrow) {
  Go_Arrow = arrow->object();
  if (bowCtrl) bowCtrl->arrowObj = arrow;
  Nock(Go_Arrow);
  arrowFxMgr->preLoadWhenArrowOK();
  if (arrow->shadowTarget) arrow->shadowTarget->trackMoving();
  Set_Load_Status(Arrow_Loaded);
}

// Does nothing until the bow has supplied its arrow mount. The layer matters beyond drawing:
// roughlyGetTarget leaves "Arrow" out of its ray, so the nocked arrow does not block the sight.
void Shooter::Nock(const Ref<SceneObject>& arrow) const {
  if (!m_transArrowPos) return;
  Mount(arrow, m_transArrowPos, ArrowObject::DISPLAY_ROT);
  setSpecLayer(arrow, "Arrow");
}

void Shooter::setSpecLayer(const Ref<SceneObject>& go, std::string_view layer_name) {
  go->SetLayerRecursively(Layers::Find(layer_name));
}

void Shooter::Set_Load_Status(Shoot_Res_Status bits) {
  loadStatus = Shoot_ResCls::set(loadStatus, bits);
  // Tested on every call, not just the first time, so a newly loaded arrow also puts the crosshair
  // back to idle.
  if (Shoot_ResCls::check(loadStatus, Shoot_ResCls::set(Arm_Loaded, Bow_Loaded)))
    PlayBowAnimation(Bow_Anim::idle);
  if (VisionOk()) {
    aimCtrl->eye = eyeCamera->object();
    // A room battle may have no scope mount of its own here, and then the aim controller keeps the
    // one it has.
    if (m_transScopePos) aimCtrl->scope = m_transScopePos;
    if (!aimCtrl->curHandLike)
      aimCtrl->curHandLike = BindWeak([this] { return mCurPlayer->curHand; });
    aimCtrl->targetMgr = targetMgr();
    DragProcessor::IsWatchMode = mCurPlayer->mode == GameMode::Watch;
  }
  // Looks at the bits of this call, not at the collected status. OnReady therefore runs when the
  // show reports its end and not again when a later part is loaded.
  if (bits == AttendAnim) OnReady();
}

void Shooter::Clear_Load_Status(Shoot_Res_Status bits) {
  loadStatus = Shoot_ResCls::clear(loadStatus, bits);
}

void Shooter::JumpFieldAttendAnim(Shoot_Res_Status bits) {
  eyeCamera->fieldOfView = original_Fov;
  Set_Load_Status(bits);
}

// Moves the crosshair, not the bow. A machine gun uses its monitor if there is one; in all other
// cases the reticle plays the state, or nothing does.
void Shooter::PlayBowAnimation(Bow_Anim state) {
  if (Holds(Global::WeaponType::Machinegun) && crossHairMonitor) {
    crossHairMonitor->PlayAnim(state);
  } else if (crosshairCtrl) {
    crosshairCtrl->PlayAnim(state);
  }
}

void Shooter::InitCrosshairState() {
  PlayBowAnimation(Holds(Global::WeaponType::Machinegun) ? Bow_Anim::stand : Bow_Anim::idle);
}

void Shooter::OnChangeShotGun() {
  if (crosshairCtrl) crosshairCtrl->OnChangeShotGun();
}

int Shooter::GetTheBestWeapon() {
  // Built on the first call and then kept, so weapons added to the owned list later are not seen
  // while this list stands.
  if (!mWeaponListByOrder) {
    mWeaponListByOrder.emplace();
    for (const int id : WeaponChoice::owendWeaponList) {
      if (const auto row = Tables().GetWeaponByid(id)) mWeaponListByOrder->push_back(row);
    }
    // Highest orderNum first. The sort is stable, so weapons with equal numbers keep their order
    // in the owned list.
    std::ranges::stable_sort(*mWeaponListByOrder, std::greater(),
                             [](const auto& row) { return row->orderNum; });
  }
  for (const Row<pellam::WeaponDefine>& weapon : *mWeaponListByOrder) {
    if (BulletsLeft(weapon->id) > kFewBullets) return weapon->id;
  }
  // Reached when no listed weapon has more than 3 bullets. The default is returned without looking
  // at its own bullets.
  return Holds(Global::WeaponType::Riflt) ? WeaponChoice::defaultRifltId
                                          : WeaponChoice::defaultShotGunId;
}
