#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

// What all layouts of the level-entry panel have: the title, the kind of weapon, Play, and a prize
// that is offered for an advertisement from a certain level on.
class EntryPanelFrame : public Component {
 public:
  static void Describe(Type<EntryPanelFrame>& type);

  void CloseSelf();
  void OnPlayBoxOpenAni();

 protected:
  void Start() override;
  virtual void OnClickAd() = 0;
  virtual void OnClickEnter() = 0;

  // The title's stripe, the weapon and the shotgun's range, as the level starts out.
  void ShowLevel(const pellam::ChallengeDataDefine& challenge, const std::string& title);
  void SetWeaponType(int levelID);
  void ShowWeapon(const Asset<Sprite>& sprite);
  // Opens the panel with its prize on offer.
  void PlayPrizeEntrance();
  void WatchAdForPrize(std::vector<Ref<Button>> blocked, Action<> onReward,
                       Action<> onFailure = {});
  static void AnnounceBattle();

  Ref<Text> StageNum;
  Ref<Button> btnClose;
  Ref<Button> btnPlay;
  Ref<Button> btnAD;
  Ref<Animation> mainAni;
  // Of the prize box.
  Ref<Animation> ani;
  // The first level with a prize, which is free there.
  int getAwardLevel = 13;

 private:
  Ref<SceneObject> loading;
  Ref<SceneObject> play;
  Ref<SceneObject> lightCircul;
  Ref<Image> weaponType;
  Asset<Sprite> sprayer;
  Asset<Sprite> commonWeapon;
  Ref<Image> horizontalStripe;
  Asset<Sprite> horizontalStripeRed;
  Tween ltds;
};
