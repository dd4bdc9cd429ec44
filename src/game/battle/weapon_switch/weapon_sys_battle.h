#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui.h"

class WeaponSystermEnter;

// The panel that lists the weapons which the player may switch to. The battle waits while it is
// open.
class WeaponSysBattle : public Component {
 public:
  static void Describe(Type<WeaponSysBattle>& type);

  void Open(const Ref<WeaponSystermEnter>& opener);

 private:
  void OnClose();

  Ref<Animation> ani;
  Ref<Button> bg;
  Ref<RecyclingList> list;

  Ref<WeaponSystermEnter> weaponSys;
};
