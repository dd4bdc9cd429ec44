#pragma once

#include "engine/messaging/facade.h"
#include "game/app/framework/state_machines.h"

namespace Orv::Command {

// Finishes the start once the tables are loaded.
class StartupCommand : public MacroCommand {
 public:
  StartupCommand();
};

// Marks the configuration ready on the worker, which then releases the splash screen.
class ReadCfgCommand : public engine::Command {
 public:
  void Execute(const Notification& notification) override;
};

// Saves the local user record whenever the application pauses or quits.
class DeviceStateCommand : public engine::Command, public FSM::IDeviceState {
 public:
  void Execute(const Notification& notification) override;
  void OnPaused(const FSM::StateParam<FSM::DeviceState>& param) override;
  void OnQuit(const FSM::StateParam<FSM::DeviceState>& param) override;
};

}  // namespace Orv::Command
