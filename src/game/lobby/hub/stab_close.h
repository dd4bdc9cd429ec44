#pragma once

#include "game/lobby/hub/ui_book_mark_panel.h"

// In groups without a tab bar it keeps the bar hidden, and lets other screens change tabs all the
// same. Elsewhere it removes itself.
class StabClose : public Component {
 public:
  static inline Ref<StabClose> single;

  void OnClickWeapon(Global::WeaponType weaponType,
                     WeaponLarge_DataInjection::SwitchType switchType, int assignWeaponID);
  void OnClickMain();

 private:
  void OnCreate() override;
  void Update() override { object()->SetActive(false); }

  Ref<UIBookMarkPanel> s_uIBookMarkPanel;
};
