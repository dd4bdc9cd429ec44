#pragma once

#include "engine/messaging/facade.h"
#include "game/app/singleton.h"

namespace OrvCore {

// The notifications that carry the coarse flow between mediators.
namespace EventsEnum {

inline constexpr char STARTUP[] = "startup";
inline constexpr char CONFIG_READY[] = "cred";
inline constexpr char LOBBY_READY[] = "ready";
inline constexpr char BATTLE_READY[] = "sready";
inline constexpr char LEAVE_BATTLE[] = "free";
inline constexpr char ASK_TO_QUIT[] = "quit";

}  // namespace EventsEnum

// The application's facade: every mediator and every notification goes through it.
class KilnFacade : public Facade, public Singleton<KilnFacade> {
 public:
  // Starts the framework's services, and makes it ready for "startup".
  void Initialize();
};

}  // namespace OrvCore
