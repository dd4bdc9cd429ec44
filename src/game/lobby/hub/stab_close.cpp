#include "game/lobby/hub/stab_close.h"

#include "game/services/contrast_test.h"

REGISTER_COMPONENT(StabClose);

void StabClose::OnCreate() {
  if (!pellam::ContrastTest::IsNoStab()) return DestroyNow(Ref<Component>(this));
  if (single) DestroyNow(single->object());
  single = this;
  s_uIBookMarkPanel = GetComponent<UIBookMarkPanel>();
  // The bar is shown again now and then, and must not be seen before the next update hides it.
  object()->Child(0)->SetActive(false);
}

void StabClose::OnClickWeapon(Global::WeaponType weaponType,
                              WeaponLarge_DataInjection::SwitchType switchType,
                              int assignWeaponID) {
  s_uIBookMarkPanel->OnClickBtnWeapon(weaponType, switchType, assignWeaponID);
}

void StabClose::OnClickMain() { s_uIBookMarkPanel->OnClickBtnTargetPractice(); }
