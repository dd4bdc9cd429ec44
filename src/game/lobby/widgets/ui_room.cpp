/*
 * Registers the room strip's two components and names the fields and the method that templates can
 * bind to them.
 */
#include "game/lobby/widgets/ui_room.h"

REGISTER_COMPONENT(UIRoom);
REGISTER_COMPONENT(UIRoomManager);

void UIRoom::Describe(Type<UIRoom>& type) {
  type.Field("inRoom", &UIRoom::inRoom).Method("LeaveRoom", &UIRoom::LeaveRoom);
}

void UIRoomManager::Describe(Type<UIRoomManager>& type) {
  type.Field("allRooms", &UIRoomManager::allRooms)
      .Field("roomLogo", &UIRoomManager::roomLogo)
      .Field("enemyCount", &UIRoomManager::enemyCount);
}
