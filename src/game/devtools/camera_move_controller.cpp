/*
 * Flies a camera over a scene with the keyboard and turns what stands there into table rows.
 * Update steers and, after a step, sets the camera onto the ground; the panel drawn by OnInterface
 * edits the text fields and calls the save methods. SaveCamera copies one level row and changes
 * it, while SaveTargets walks the scene's targets, fills a list through ModifyTargetData or
 * SaveTargetData, and hands it over in one go. Both end in ConfigEditor. A targetDataID above zero
 * means that a row is updated; otherwise a typed first id is needed to make one.
 */
#include "game/devtools/camera_move_controller.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/config_editor.h"
#include "game/targets/object/target_data.h"

namespace devtools {
namespace {

constexpr std::string_view kClone = "(Clone)";
// The ray starts 100 above the camera, so ground that rises above the camera's height is still
// found; with a length of 1000 it reaches 900 below.
constexpr float kRayRise = 100;
constexpr float kRayLength = 1000;
constexpr float kRealFovScale = 14;
constexpr float kRealFovDistance = 100;

struct Steering {
  Key key;
  Vec3 move;
  float pitch;
  float heading;
};

// Only the first one held acts: W and Up together only move.
constexpr std::array<Steering, 8> kSteering{{
    {Key::W, {0, 0, 1}, 0, 0},
    {Key::S, {0, 0, -1}, 0, 0},
    {Key::A, {-1, 0, 0}, 0, 0},
    {Key::D, {1, 0, 0}, 0, 0},
    {Key::Up, {}, -1, 0},
    {Key::Down, {}, 1, 0},
    {Key::Left, {}, 0, -1},
    {Key::Right, {}, 0, 1},
}};

std::vector<Ref<TargetData>> SceneTargets() {
  std::vector<Ref<TargetData>> targets;
  for (const Ref<SceneObject>& root : Scenes::roots()) {
    for (const Ref<TargetData>& target : root->ComponentsInChildren<TargetData>(Search::All)) {
      targets.push_back(target);
    }
  }
  return targets;
}

}  // namespace

REGISTER_COMPONENT(CameraMoveController);

void CameraMoveController::Describe(Type<CameraMoveController>& type) {
  type.Extends<ImmediateView>()
      .Field("moveSpeed", &CameraMoveController::moveSpeed)
      .Field("rotateSpeed", &CameraMoveController::rotateSpeed)
      .Field("mTargetGroup", &CameraMoveController::mTargetGroup)
      .Field("offsetVec", &CameraMoveController::offsetVec)
      .Field("mLevelID", &CameraMoveController::mLevelID)
      .Field("mTargetId", &CameraMoveController::mTargetId)
      .Field("mFov", &CameraMoveController::mFov)
      .Field("mShadowHeigh", &CameraMoveController::mShadowHeigh)
      .Field("fovAspect", &CameraMoveController::fovAspect)
      .Field("inEditor", &CameraMoveController::inEditor)
      .Method("RefreshTargets", &CameraMoveController::RefreshTargets)
      .Method("SaveCamera", &CameraMoveController::SaveCamera)
      .Method("SaveTargets", &CameraMoveController::SaveTargets)
      .Method("ToggleGui", &CameraMoveController::ToggleGui);
}

void CameraMoveController::Start() {
  if (!inEditor) Destroy(Ref<Component>(this));
}

void CameraMoveController::Update() {
  if (Input::keyReleased(Key::Q)) Log::Info("CameraMoveController: break for the debugger");
  if (Input::keyReleased(Key::Escape)) ToggleGui();
  // The ground is looked for only after a steering key acted, so an untouched camera keeps the
  // height it was placed at.
  if (Steer(Time::delta())) StandOnGround();
}

bool CameraMoveController::Steer(float seconds) {
  const auto held = std::ranges::find_if(
      kSteering, [](const Steering& steering) { return Input::keyHeld(steering.key); });
  if (held == kSteering.end()) return false;
  SceneObject& eye = *object();
  // The step follows the view, pitch included: with moveSpeed 20 and a frame of 0.02 seconds W
  // moves 0.4 along it, which at a pitch of 60 degrees is 0.2 across the ground. StandOnGround
  // then replaces the height if it finds ground.
  eye.SetPosition(eye.position() + eye.rotation() * held->move * moveSpeed * seconds);
  const Vec3 angles = eye.euler();
  const float turn = rotateSpeed * seconds;
  // Any roll is taken out.
  eye.SetEuler({angles.x + held->pitch * turn, angles.y + held->heading * turn, 0});
  return true;
}

void CameraMoveController::StandOnGround() {
  const Vec3 at = object()->position();
  const auto hit = Physics::Raycast({at + Vec3::Up() * kRayRise, Vec3::Down()}, kRayLength,
                                    Layers::Mask({"Ground"}));
  if (hit) object()->SetPosition(at.WithY(hit->point.y));
}

void CameraMoveController::OnInterface(ImmediateUi& ui) {
  if (!mShowGui) return;
  constexpr float kFontSize = 30;
  ui.fontSize = kFontSize;
  const Vec2 corner(std::floor(Screen::kWidth / 2.0f) - 200,
                    std::floor(Screen::kHeight / 2.0f) - 300);
  const auto at = [&](float x, float y, float width, float height) {
    return Rect(corner + Vec2(x, y), {width, height});
  };
  const Vec3 position = object()->position();
  const Vec3 angles = object()->localEuler();
  // The box's text stands at its top, above the controls in it.
  ui.Box(at(0, 0, 500, 300), {}, "Pose");
  ui.Label(at(10, 10, 480, 80),
           Format("相机坐标 X:{0:F2} Y:{1:F2} Z:{2:F2}\n相机角度 X:{3:F2} Y:{4:F2} Z:{5:F2}",
                  position.x, position.y, position.z, angles.x, angles.y, angles.z),
           "PoseText");
  if (ui.Button(at(130, 100, 200, 50), "刷新靶子")) RefreshTargets();
  mFov = ui.TextField(at(80, 170, 50, 50), mFov, "Fov");
  mShadowHeigh = ui.TextField(at(140, 170, 120, 50), mShadowHeigh, "Shadow");
  if (ui.Button(at(280, 170, 200, 50), "保存相机数据")) SaveCamera();
  mTargetId = ui.TextField(at(80, 240, 150, 50), mTargetId, "TargetId");
  if (ui.Button(at(250, 240, 200, 50), "保存靶子数据")) SaveTargets();
}

void CameraMoveController::RefreshTargets() {
  if (!mTargetGroup) return;
  // offsetVec is added along the axes of the world and does not turn with the camera. Moving the
  // group carries its targets along, and their local positions, which are what gets saved, stay
  // the same.
  mTargetGroup->SetPosition(object()->position() + offsetVec);
  mTargetGroup->SetLocalEuler(object()->localEuler());
}

void CameraMoveController::ModifyLevelData(const pellam::LevelDefine& row) {
  ConfigEditor::ModifyLevelData(row);
}

void CameraMoveController::ModifyTargetData2Excel(
    const std::vector<pellam::TargetDataDefine>& changed) {
  ConfigEditor::ModifyTargetData2Excel(changed);
}

bool CameraMoveController::IsDistancesign(const std::string& name) { return Contains(name, "@"); }

float CameraMoveController::GetRealFov(float distance) {
  // The result falls as the distance grows: 50 gives 28, 100 gives 14 and 200 gives 7.
  return kRealFovDistance / distance * kRealFovScale;
}

// Everything is checked before the row changes, so that a refused save leaves it as it was.
void CameraMoveController::SaveCamera() {
  const auto level = Tables().GetLevelByID(mLevelID);
  if (!level) {
    Log::Error("GetLevelByID failed, ID: {0}", mLevelID);
    return;
  }
  const std::optional<int> fov = ParseInt(Trim(mFov));
  if (!fov) {
    Log::Error("保存相机数据: the field of view \"{0}\" is not a whole number", mFov);
    return;
  }
  // Works on a copy, so that the columns not set below keep their values and the row still has its
  // ID.
  pellam::LevelDefine row = *level;
  const Vec3 position = object()->position();
  const Vec3 angles = object()->localEuler();
  row.posX = position.x;
  row.posY = position.y;
  row.posZ = position.z;
  row.rotX = angles.x;
  row.rotY = angles.y;
  row.rotZ = angles.z;
  row.fov = *fov;
  // Unlike the field of view, an unreadable height does not stop the save: the field's initial
  // text 影子高度 is no number and stores 0.
  row.shadowPlane = ParseFloat(Trim(mShadowHeigh)).value_or(0);
  ModifyLevelData(row);
}

void CameraMoveController::SaveTargets() {
  const std::string idText = Trim(mTargetId);
  // An empty field gives 0, which means that existing rows are updated and targets without an id
  // are passed over.
  const std::optional<int> baseId = idText.empty() ? 0 : ParseInt(idText);
  if (!baseId) {
    Log::Error("保存靶子数据: the first id \"{0}\" is not a whole number", mTargetId);
    return;
  }
  if (!idText.empty() && *baseId < kSmallestNewTargetId) {
    Log::Error("靶子id不能《= 10000");
    return;
  }
  if (fovAspect == 0) {
    Log::Error("保存靶子数据: fovAspect is 0, and the targets' depths would be infinite");
    return;
  }
  // Counts the rows made in this save. With a first id of 10001 the first new target gets 10001
  // and the second 10002; a target that is refused does not advance it.
  saveTargetIndex = 0;
  std::vector<pellam::TargetDataDefine> changed;
  for (const Ref<TargetData>& target : SceneTargets()) {
    if (target->targetDataID > 0) {
      ModifyTargetData(target, changed);
    } else if (*baseId > 0) {
      SaveTargetData(target, *baseId + saveTargetIndex, changed);
    }
  }
  // Runs even when the list is empty; all rows go together so that the source is written once per
  // save.
  ModifyTargetData2Excel(changed);
}

std::optional<std::string> CameraMoveController::ResourceOf(const TargetData& target) const {
  const SceneObject& placed = *target.object();
  const Ref<SceneObject>& parent = placed.parent();
  // Names are compared, not objects, as a group may be made again under the same name.
  if (!mTargetGroup || !parent || parent->name() != mTargetGroup->name()) return std::nullopt;
  // A name such as Board(Clone) (1) yields Board: everything from the first (Clone) on is cut off.
  const size_t clone = placed.name().find(kClone);
  if (clone == std::string::npos) {
    Log::Error("保存靶子数据: {0} was not made from a template, so its resource is unknown",
               placed.name());
    return std::nullopt;
  }
  std::string resource = placed.name().substr(0, clone);
  if (IsDistancesign(resource)) return std::nullopt;
  // Only a name that leads to a template passes, since it is what SaveTargetData stores as
  // ResourceName.
  if (!Resources::Template("Prefabs/Targets/" + resource)) {
    Log::Error("这个靶子没有放到Resource/Prefabs/Targets中");
    return std::nullopt;
  }
  return resource;
}

// Only the depth is scaled: a local z of 30 with a fovAspect of 1.5 is stored as 20. SaveTargets
// refuses a fovAspect of 0 beforehand, and any other caller must do the same.
Vec3 CameraMoveController::StoredPosition(const SceneObject& target) const {
  const Vec3 local = target.localPosition();
  return {local.x, local.y, local.z / fovAspect};
}

void CameraMoveController::ModifyTargetData(const Ref<TargetData>& target,
                                            std::vector<pellam::TargetDataDefine>& changed) {
  if (target->targetDataID == 0) {
    Log::Error("要写一个靶子的id段");
    return;
  }
  // Used here as a filter only: the row keeps the ResourceName it already has.
  if (!ResourceOf(*target)) return;
  const pellam::Table<pellam::TargetDataDefine>& table = Tables().TargetData;
  const auto found = std::ranges::find(table, target->targetDataID, &pellam::TargetDataDefine::ID);
  if (found == table.end()) {
    Log::Error("targetData表中不存在这个靶子，无法修改 id：{0}", target->targetDataID);
    return;
  }
  pellam::TargetDataDefine row = *found;
  const Vec3 stored = StoredPosition(*target->object());
  row.PosX = stored.x;
  row.PosY = stored.y;
  row.PosZ = stored.z;
  row.Scale = target->object()->localScale().x;
  changed.push_back(row);
}

void CameraMoveController::SaveTargetData(const Ref<TargetData>& target, int targetID,
                                          std::vector<pellam::TargetDataDefine>& changed) {
  const std::optional<std::string> resource = ResourceOf(*target);
  // Comes before the id check, so that markers and targets outside the group are passed over
  // without an error about ids.
  if (!resource) return;
  if (Tables().GetTargetDataByID(targetID)) {
    Log::Error("已经存在一个重复的靶子id：{0}", targetID);
    return;
  }
  const Vec3 stored = StoredPosition(*target->object());
  pellam::TargetDataDefine row;
  row.ID = targetID;
  row.ResourceName = *resource;
  row.Life = 1;
  row.PosX = stored.x;
  row.PosY = stored.y;
  row.PosZ = stored.z;
  row.CtrlAniFileName = "";
  row.Attrib = 0;
  row.CtrlAniStartDelay = 0;
  row.Child = "";
  row.cNode = "";
  row.Material = 0;
  row.Hit = "";
  row.Death = "";
  row.CtrlAniSpeed = 1;
  row.Scale = target->object()->localScale().x;
  row.DieRule = 0;
  row.ReID = 0;
  ++saveTargetIndex;
  // From now on the target counts as existing, and the next save updates this row instead of
  // making a second one.
  target->targetDataID = targetID;
  changed.push_back(row);
}

}  // namespace devtools
