#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/lobby/entry/level_entry.h"

class ChallengeItem;
class UISettle;

// A gift on the way to the next level ("UnPack/GiveGiftsPanel"): a purse of dollars, or a weapon
// that goes straight into the player's hands. Then the level's entry, or the rating prompt.
class GivingWeaponsPanel : public Component {
 public:
  static void Describe(Type<GivingWeaponsPanel>& type);

  static constexpr int kGiftDollars = 1000;

  // The opener sets one of these, and `level` or `item`.
  void OnGiveCurrency();
  void OnGiveWeapon(int weaponID, bool isFree);

  Ref<ChallengeItem> item;
  int level = 0;
  bool isWeapon = true;

 private:
  void OnCreate() override;
  void Start() override;

  void OnClickWeapon();
  void OnClickGift();
  void DoJob();
  void OnChoise(int level);
  static void UseWeapon(int id);
  void SetTheLanguage();

  Ref<Text> mText;
  Ref<Button> btn;
  Ref<Animation> ani;
  Ref<Text> rewardName;
  Ref<SceneObject> currlevel;
  Ref<SceneObject> img_box;
  Ref<Image> img_weapon;
  Ref<SceneObject> go_panel;
  Ref<UISettle> settle;
  Ref<Image> gun;
  Asset<Sprite> weapon_16;
  Asset<Sprite> weapon_2;
  int weaponID = 0;
  bool isPureFree = false;
};
