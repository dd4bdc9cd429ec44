#pragma once

#include <string>

namespace devtools {

// Dresses the developer overlays in the game's kit: dark buttons, wells for fields, rounded boxes.
void UseKitSkin();

// A text of the developers' part of the language table.
enum class DevText {
  LogMenu = 131001,
  ClearLogs = 131002,
  ShowLogs = 131003,
  ShowErrors = 131004,
  ShowWarnings = 131005,
  FrameRate = 131006,
  GroupVersion = 131007,
};

// In the player's language.
std::string Say(DevText text);

}  // namespace devtools
