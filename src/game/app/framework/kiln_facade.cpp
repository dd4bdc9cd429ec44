/*
 * Starts the core services, then ties the STARTUP notification to StartupCommand.
 */
#include "game/app/framework/kiln_facade.h"

#include "game/app/framework/core.h"
#include "game/app/framework/startup_command.h"

namespace OrvCore {

void KilnFacade::Initialize() {
  Core::Initialize();
  RegisterCommand<Orv::Command::StartupCommand>(EventsEnum::STARTUP);
}

}  // namespace OrvCore
