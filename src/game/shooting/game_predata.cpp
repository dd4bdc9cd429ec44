/*
 * Copies one row of the game config table into the shared presets and poses the crosshair from
 * them. InitData is handed to Global::readPresets during static initialisation; UpdateCrosshairPos
 * reads whatever the singleton holds when it is called.
 */
#include "game/shooting/game_predata.h"

#include "game/app/global.h"
#include "game/data/tables/data_manager.h"

namespace {

constexpr int kConfigRow = 1;

// A list with fewer than three entries throws here instead of being read past its end; extra
// entries are ignored.
Vec3 Triple(const std::vector<float>& list) { return {list.at(0), list.at(1), list.at(2)}; }

GamePredata::Range RangeOf(const std::vector<float>& list) { return {list.at(0), list.at(1)}; }

}  // namespace

// The variable exists for the sake of its initialiser, which registers InitData without a call
// from elsewhere.
[[maybe_unused]] static const bool kReadsAtStart =
    Global::readPresets.Install(&GamePredata::InitData);

void GamePredata::UpdateCrosshairPos(const Ref<SceneObject>& crosshair) {
  const auto& [position, rotation, scale] = Instance().CrosshairTrans;
  crosshair->SetLocalPose(position, Quat::Euler(rotation), scale);
}

void GamePredata::InitData() {
  const Row<pellam::GameConfigDefine> row = Tables().GetGameConfigByid(kConfigRow);
  // Without the row the presets keep the values they already have, at first the defaults of the
  // class.
  if (!row) return;
  GamePredata& data = Instance();
  data.CrosshairTrans = {Triple(row->CrosshairPosition), Triple(row->CrosshairRotation),
                         Triple(row->CrosshairScale)};
  data.CameraHorizontalFreeRange = RangeOf(row->CameraHorizontalFreeRange);
  data.CameraVerticalFreeRange = RangeOf(row->CameraVerticalFreeRange);
  data.EyeCamReadyFOV = row->EyeCamReadyFOV;
  data.EyeCamReadyPosZ = row->EyeCamReadyPosZ;
  data.HumanRotRatio = {row->HumanRotRatio.at(0), row->HumanRotRatio.at(1)};
  data.BulletFlyRatio = row->BulletFlyRatio;
  data.ShootingPreparationSpeed = row->ShootingPreparationSpeed;
  data.ShootingFocusDelay = row->ShootingFocusDelay;
  data.ShootingFocusDuration = row->ShootingFocusDuration;
  data.ShotgunShrapnels = row->ShotgunShrapnels;
  data.ShotgunRange = row->ShotgunRange;
  data.ShotgunSensitivity = row->ShotgunSensitivity;
  data.CsGunSensitivity = row->CsGunSensitivity;
}
