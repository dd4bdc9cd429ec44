#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/app/hook.h"

namespace engine {
class Animation;
class Button;
class Image;
class Text;
}  // namespace engine
class RestorePanelForIOS;

// One weapon of a gift pack: its grade, its picture and its name.
class AdBlockItem : public Component {
 public:
  static void Describe(Type<AdBlockItem>& type);
  // Shows the pack's weapons in the cells below a block, in child order.
  static void FillCells(const Ref<SceneObject>& block, int packId);

  void SetItemInfo(int weaponId);
  void SetWeaponLevel(int grade);
  void SetWeaponIcon(int weaponId);

 private:
  Ref<Image> level;
  Ref<Image> weaponIcon;
  Ref<Text> weaponName;
};

// The lobby's gift-pack screen. The packs are on show but not on sale.
class AdBlockPanel : public Component {
 public:
  static void Describe(Type<AdBlockPanel>& type);

  // Adds the coins to the player's dollars and shows the balance.
  void SetCoinText(int coins);
  void OnClickBack();
  void ReloadMap();
  // Gives the player the pack's weapons and marks the pack as received.
  void SetWeaponState(int packId);
  void OnInChinese();

  // What the lobby supplies: the weapons of a pack, empty for an unknown one; the way back to the
  // map; and the map's opening animation.
  static inline Hook<std::vector<int>(int)> giftPackWeapons{"AdBlockPanel::giftPackWeapons"};
  static inline Hook<void()> returnToMap{"AdBlockPanel::returnToMap"};
  static inline Hook<void()> replayMap{"AdBlockPanel::replayMap"};

  Ref<RestorePanelForIOS> restorePanel;

 private:
  void Start() override;

  Ref<Button> btn_Back;
  Ref<Text> coinText;
  Ref<Animation> nonOpenAni;
};

// One pack of the gift-pack screen, with a short and a full view of its weapons.
class AdblockCtrl : public Component {
 public:
  static void Describe(Type<AdblockCtrl>& type);

  // Whether the player has received this pack.
  bool GetIt() const;
  void OnIOSClickPurchase(const std::string& sku);
  void OnPurchaseSuccess();

 private:
  void Start() override;
  void OnOpen();
  void OnClose();
  void ShowAll(bool all);

  Ref<Button> btn_Open;
  Ref<Button> btn_Close;
  Ref<SceneObject> go_Part;
  Ref<SceneObject> go_All;
  Ref<AdBlockPanel> adBlockPanel;
  Ref<Animation> tipAni;
  int rewardCoins = 0;
  int rewardID = 1;
};
