#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// One room on the room battle's progress strip.
class UIRoom : public Component {
 public:
  static void Describe(Type<UIRoom>& type);

  void LeaveRoom() { SetRoomTypeInfo(); }

 private:
  void SetRoomTypeInfo() { inRoom->SetActive(true); }

  Ref<SceneObject> inRoom;
};

// Holds the strip's widgets for the room battle's view.
class UIRoomManager : public Component {
 public:
  static void Describe(Type<UIRoomManager>& type);

  std::vector<Ref<UIRoom>> allRooms;
  Ref<Image> roomLogo;
  Ref<Text> enemyCount;
};
