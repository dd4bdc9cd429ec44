/*
 * Fills the static references to the framework's services from their singletons, in two phases.
 * Initialize runs defaultRun itself, so calling it alone is enough. Once phase_finish is reached,
 * both return at once.
 */
#include "game/app/framework/core.h"

#include "game/app/device/detect_hardware.h"
#include "game/app/framework/mediator_plug.h"
#include "game/app/framework/state_machines.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/app/sound/sound_engine.h"
#include "game/app/sound/sound_manager.h"
#include "game/app/tasks/async_task.h"
#include "game/app/tasks/rig_async_task.h"
#include "game/data/local/data_core.h"

namespace OrvCore {

void Core::defaultRun() {
  if (phase == Init_Phase::phase_finish) return;
  MediatorMgr = &Orv::Entity::MediatorManager::Instance();
  phase = Init_Phase::phase_default;
  // With the phase back at none after a reset, the next boot fetches the services again instead of
  // stopping at the check above.
  ForgetAtReset([] { phase = Init_Phase::none; });
}

void Core::Initialize() {
  if (phase == Init_Phase::phase_finish) return;
  defaultRun();
  DCore().CreateABVersion();
  DevFSM = &Orv::FSM::DeviceFSM::Instance();
  GameFSM = &Orv::FSM::GamePlayFSM::Instance();
  RigTask = Orv::Util::RigAsyncTask::Instance();
  ThreadTask = &Orv::Util::AsyncTask::Instance();
  ResLoader = &Orv::Loader::ResLoaderMgr::Instance();
  Sound = &Orv::Sound::SoundManager::Instance();
  // The sound engine has no field in Core; this call only obtains its instance.
  Orv::Sound::SoundEngine::Instance();
  phase = Init_Phase::phase_finish;
  hardware = &DetectHardware::Instance();
}

Orv::Data::DataCore& Core::DCore() { return Orv::Data::DataCore::Instance(); }

}  // namespace OrvCore
