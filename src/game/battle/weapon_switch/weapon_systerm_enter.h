#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/battle/state/weapon_choice.h"

class ShootView;

inline constexpr EventName<Global::WeaponType> kChangeWeaponIcon{"ON_CHANGE_WEAPON_ICON"};
// The weapon button of a battle. It keeps the list of the weapons that the player may switch to.
class WeaponSystermEnter : public Component {
 public:
  static void Describe(Type<WeaponSystermEnter>& type);
  // The weapon of that type that the player holds, in the dungeon or outside it.
  static int WeaponInHand(Global::WeaponType type);

  // Called by the weapon panel: when it is open, as it starts to close, and when it is gone.
  void OnPanelOpened();
  void Resume();
  void OnPanelClosed();

  static inline std::vector<int>& owendWeaponList = WeaponChoice::owendWeaponList;
  static inline Global::WeaponType& weapon_Type = WeaponChoice::weapon_Type;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override { owendWeaponList.clear(); }

  static void Init();
  void OnChangeWepaon(Global::WeaponType weaponType);
  void OnClick();

  Ref<ShootView> view;
  Ref<SceneObject> hand_PromptClick;
  Ref<Image> btnImg;
  Ref<Image> bulletImg;
  Asset<Sprite> shotGun;
  Asset<Sprite> rifle;
  Asset<Sprite> spriteArrow;
  Asset<Sprite> spriteBullet;

  Ref<SceneObject> panel;
};
