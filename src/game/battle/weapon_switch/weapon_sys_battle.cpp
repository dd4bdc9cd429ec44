/*
 * Plays the weapon panel's opening and closing clips and reports to the weapon button around them.
 * Open must run first, since closing needs the opener it stores.
 */
#include "game/battle/weapon_switch/weapon_sys_battle.h"

#include "game/battle/weapon_switch/weapon_systerm_enter.h"

REGISTER_COMPONENT(WeaponSysBattle);

void WeaponSysBattle::Describe(Type<WeaponSysBattle>& type) {
  type.Field("ani", &WeaponSysBattle::ani)
      .Field("bg", &WeaponSysBattle::bg)
      .Field("list", &WeaponSysBattle::list);
}

void WeaponSysBattle::Open(const Ref<WeaponSystermEnter>& opener) {
  weaponSys = opener;
  bg->onClick.Add(Bind(&WeaponSysBattle::OnClose));
  list->SetCount(static_cast<int>(WeaponSystermEnter::owendWeaponList.size()));
  ani->Restart("WeaponSysAni");
  CallAfter(ani->Length("WeaponSysAni"), opener->BindWeak(&WeaponSystermEnter::OnPanelOpened));
}

void WeaponSysBattle::OnClose() {
  // Ignores a tap while a clip plays, so the panel cannot start to close twice.
  if (ani->isPlaying()) return;
  // Drops a call to OnPanelOpened that still waits, which would pause the battle again after
  // Resume.
  CancelCalls();
  weaponSys->Resume();
  ani->Play("WeaponSysAniClose");
  CallAfter(ani->Length("WeaponSysAniClose"), Bind([this] {
              Destroy(object());
              weaponSys->OnPanelClosed();
            }));
}
