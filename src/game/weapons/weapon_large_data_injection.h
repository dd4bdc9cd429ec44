#pragma once

#include "engine/prelude.h"
#include "game/app/global.h"

class UIBookMarkPanel;

// The arsenal's root. The tab bar says what it opens on, before it starts.
class WeaponLarge_DataInjection : public Component {
 public:
  enum class SwitchType { Equipment, Best, Assign };

  Ref<UIBookMarkPanel> uIBookMarkPanel;
  Global::WeaponType initType = Global::WeaponType::Riflt;
  SwitchType switchType = SwitchType::Equipment;
  int assignWeaponID = 0;
};
