#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

// Offers one level item for an advertisement. It is a hidden child of the level-entry panel
// (the template "rewards/ad_buy_item"), and announces a success with "ADSelectItem".
class AdBuyItemPanel : public Component {
 public:
  static void Describe(Type<AdBuyItemPanel>& type);

  // `mainAnim` is the entry panel's, whose entrance plays again when the offer closes.
  void ShowADItem(int itemID, int levelID, const Asset<Sprite>& icon,
                  const Ref<Animation>& mainAnim);

 private:
  void OnCreate() override;
  void PlayAD();
  void AdSuccess();
  void CloseAD();

  Ref<Text> descript;
  Ref<Button> maskbtn;
  Ref<Button> closebtn;
  Ref<Button> playAdBtn;
  Ref<SceneObject> loading;
  Ref<SceneObject> playMark;
  Ref<Image> itemicon;

  // 0 while no offer is open.
  int mItemID = 0;
  Ref<Animation> mMainAnim;
};
