/*
 * Answers the startup notification with two sub-commands. One marks the data ready on the worker
 * and then queues CONFIG_READY; the other registers for device states and saves the player's
 * record on pause and quit. Both use references in Core, which must be filled before the
 * notification is sent.
 */
#include "game/app/framework/startup_command.h"

#include "game/app/app.h"
#include "game/app/framework/core.h"
#include "game/app/framework/kiln_facade.h"
#include "game/app/tasks/async_task.h"
#include "game/app/tasks/rig_async_task.h"
#include "game/data/local/data_core.h"

namespace Orv::Command {

using OrvCore::Core;

StartupCommand::StartupCommand() {
  AddSubCommand<ReadCfgCommand>();
  AddSubCommand<DeviceStateCommand>();
}

void ReadCfgCommand::Execute(const Notification&) {
  // A refused job would leave the splash screen waiting for good.
  Core::ThreadTask->WaitUntilIdle();
  // The flag is captured by reference, so the data core must outlive the job.
  Core::ThreadTask->RunAsync([&ready = Core::DCore().DataReady] {
    ready = true;
    Util::RigAsyncTask::QueueFromWorker([] { Notify(OrvCore::EventsEnum::CONFIG_READY); });
  });
}

void DeviceStateCommand::Execute(const Notification&) {
  // The state machine calls this command after Execute has returned, so the command has to outlast
  // its own execution.
  KeepAlive();
  Core::DevFSM->registerStateReceiver(this);
}

void DeviceStateCommand::OnPaused(const FSM::StateParam<FSM::DeviceState>&) {
  Data::PlayerProxy::instance().asyncSave({});
}

void DeviceStateCommand::OnQuit(const FSM::StateParam<FSM::DeviceState>&) {
  // Quit goes in as the save's callback instead of being called right after it, which leaves the
  // order of the two to asyncSave.
  Data::PlayerProxy::instance().asyncSave([&worker = *Core::ThreadTask] { worker.Quit(); });
}

}  // namespace Orv::Command
