/*
 * One coroutine, begun in Start, turns an id into all that the battle needs. The challenge row
 * leads to a field row and that to a shape row, which gives the way to load and the resource. The
 * challenge's ID also leads to the level row, whose weapon type picks the weapon. A lookup that
 * finds nothing logs and ends the coroutine, so later steps can rely on the rows before them.
 */
#include "game/devtools/editor_level_starter.h"

#include "game/app/framework/core.h"
#include "game/app/sound/sound_manager.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/data/local/data_core.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/shooting/arm/arm_controller.h"

namespace pellam {
namespace {

constexpr int kArm = 1;
constexpr int kEquipment = 100;
constexpr float kMusicFadeSeconds = 1;

// Clears a flag when the task ends, whichever way it ends.
struct Lowered {
  bool& flag;
  ~Lowered() { flag = false; }
};

// The phase is tested first, so the data core is asked only once the framework has finished
// starting.
bool FrameworkReady() {
  return OrvCore::Core::phase == OrvCore::Core::Init_Phase::phase_finish &&
         OrvCore::Core::DCore().DataReady;
}

}  // namespace

REGISTER_COMPONENT(EditorBattleLevelProxy);

void EditorBattleLevelProxy::Describe(Type<EditorBattleLevelProxy>& type) {
  type.Field("targetChallengeId", &EditorBattleLevelProxy::targetChallengeId);
}

void EditorBattleLevelProxy::Start() {
  Scenes::Persist(object()->root());
  StartTask(AutoBattleLevel());
}

Task EditorBattleLevelProxy::AutoBattleLevel() {
  busy_ = true;
  const Lowered idle{busy_};
  while (!FrameworkReady()) co_await NextFrame();

  const int id = targetChallengeId;
  const auto challenge = Tables().GetChallengeDataByID(id);
  if (!challenge) {
    Log::Error("GetChallengeDataByID failed, ID: {0}", id);
    co_return;
  }
  const auto field = Tables().GetFieldDataByID(challenge->FieldID);
  if (!field) {
    Log::Error("GetFieldDataByID failed, ID: {0}", challenge->FieldID);
    co_return;
  }
  const auto shape = Tables().GetFieldShapeDataByID(field->FieldShapeID);
  if (!shape) {
    Log::Error("GetFieldShapeDataByID failed, ID: {0}", field->FieldShapeID);
    co_return;
  }

  Orv::Data::PlayerProxy& proxy = Orv::Data::PlayerProxy::instance();
  proxy.create(kArm, kEquipment, kEquipment, kEquipment, challenge->FieldID, proxy.curHand(),
               GameMode::Play, GameType::TargetPractice, false, 0);
  if (OrvCore::Core::Sound) OrvCore::Core::Sound->FadeOutSound(0, kMusicFadeSeconds);

  const auto level = Tables().GetLevelByID(challenge->ID);
  if (!level) {
    Log::Error("GetLevelByID failed, ID: {0}", challenge->ID);
    co_return;
  }
  const auto type = static_cast<Global::WeaponType>(level->fittedWeapon);
  int weapon = Profile().GetWeaponInUse(type);
  // -1 stands for no weapon. The first one makes the profile try the type's default; a second one
  // ends the start.
  if (weapon == -1) weapon = Profile().SetDefaultWeaponDirectly(type);
  if (weapon == -1) {
    Log::Error("There is no weapon of the type {0} for level {1}", level->fittedWeapon, id);
    co_return;
  }
  co_await StaticObjectManager::LoadFieldBeforeJumpSceneForEditor(
      static_cast<StaticObjectManager::LoadMethod>(shape->LoadMethod), shape->ResourceName,
      ArmController::GetWeaponSrc(weapon), type, level);
  // A stop on an error leaves this and busy_ both false, which tells it from a task that still
  // waits or loads.
  finished_ = true;
}

}  // namespace pellam
